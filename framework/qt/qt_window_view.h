#pragma once

#include "framework/desktop/element.h"
#include "framework/desktop/window.h"
#include "framework/qt/applied.h"

#include <QMainWindow>
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace framework::qt {

// A window's widget: a QMainWindow whose menu bar sits above a content area of exactly the
// window's width and height, in which the controls stand at their own coordinates.
class QtWindowView : public QMainWindow, public View {
public:
    explicit QtWindowView(Window& window);
    ~QtWindowView() override;

    static QtWindowView* Of(const Window& window);

    // Places the window as DefaultLocation asks and shows it.
    void ShowAsModelSays();
    void Refresh() override;
    QWidget* Content() const { return m_content; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void ApplyColours();
    void ApplySize();

    Ref<Window> m_window;
    QWidget* m_content;
    Applied<std::string> m_title;
    Applied<std::optional<std::uint32_t>> m_background; // nothing: the default background shows
    // The window's sizes and limits, the menu bar's height and whether it is resizeable.
    Applied<std::array<std::int64_t, 8>> m_size;
};

} // namespace framework::qt
