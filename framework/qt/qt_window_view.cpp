/*
 * Builds the widget of one model window and keeps it in step with the model. The constructor makes
 * the menu bar and the controls, attaches the view to the window and runs Refresh, which brings
 * title, frame buttons, background colour and size over from the model. Later Refresh calls take
 * the same path, and the Applied members let the title, colour and size steps skip values that
 * have not changed. Closing runs the other way: closeEvent hands the request to the model's Close.
 */
#include "framework/qt/qt_window_view.h"

#include "framework/qt/qt_colors.h"
#include "framework/qt/qt_control_views.h"
#include "framework/qt/qt_menu_bar.h"
#include "framework/runtime/runtime.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <algorithm>

namespace framework::qt {

namespace {
constexpr std::int64_t kCentreOnMainScreen = 2;

// Clamping comes before the narrowing, so no 64-bit model value can overflow an int: -5 gives 0,
// and anything above Qt's widget limit gives that limit.
int ToPixels(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, 0, QWIDGETSIZE_MAX));
}
} // namespace

QtWindowView::QtWindowView(Window& window)
    : m_window(&window)
    , m_content(new QWidget(this)) {
    // Closing must not delete the widget by itself.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setObjectName(QString::fromStdString(window.GetClass().Name()));
    m_content->setObjectName("content");
    setCentralWidget(m_content);
    if (Ref<MenuBar> bar = window.GetMenuBar())
        setMenuBar(BuildMenuBar(*bar, this));

    std::vector<QWidget*> focusOrder = CreateControlViews(window, m_content);
    for (std::size_t i = 1; i < focusOrder.size(); ++i)
        QWidget::setTabOrder(focusOrder[i - 1], focusOrder[i]);
    // The window opens with the focus in its first control as Tab would put it there: a field's
    // text selected, so that what the user types first replaces it.
    if (!focusOrder.empty()) {
        focusOrder.front()->setFocus(Qt::TabFocusReason);
        if (auto* field = qobject_cast<QLineEdit*>(focusOrder.front()))
            field->selectAll();
    }

    window.AttachView(this);
    // Needs the menu bar in place, since ApplySize adds the bar's height to the window's.
    Refresh();
}

// The Ref in m_window has kept the model alive until here, so there is still a window to detach
// from.
QtWindowView::~QtWindowView() {
    m_window->DetachView(this);
}

// Gives null when no view is attached or the attached one is of another kind.
QtWindowView* QtWindowView::Of(const Window& window) {
    return dynamic_cast<QtWindowView*>(window.AttachedView());
}

void QtWindowView::ShowAsModelSays() {
    // The constructor's Refresh has sized the window already.
    if (m_window->DefaultLocation() == kCentreOnMainScreen) {
        if (QScreen* screen = QGuiApplication::primaryScreen()) {
            // For example, an 800 pixel wide window on a 1920 pixel wide area starting at 0 lands
            // at x = 560.
            QRect frame(QPoint(), size());
            frame.moveCenter(screen->availableGeometry().center());
            move(frame.topLeft());
        }
    }
    show();
}

void QtWindowView::Refresh() {
    if (m_title.Changes(m_window->Title()))
        setWindowTitle(QString::fromStdString(m_window->Title()));

    // CustomizeWindowHint turns off the default frame hints, so just the buttons added below are
    // asked for.
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (m_window->HasCloseButton())
        flags |= Qt::WindowCloseButtonHint;
    if (m_window->HasMinimizeButton())
        flags |= Qt::WindowMinimizeButtonHint;
    // A window of fixed size gets no maximise button, whatever the model says of the button.
    if (m_window->HasMaximizeButton() && m_window->Resizeable())
        flags |= Qt::WindowMaximizeButtonHint;
    if (m_window->HasFullScreenButton())
        flags |= Qt::WindowFullscreenButtonHint;
    // setWindowFlags hides a visible widget, so equal flags are left alone.
    if (flags != windowFlags())
        setWindowFlags(flags);

    ApplyColours();
    ApplySize();
}

void QtWindowView::ApplyColours() {
    // Without HasBackgroundColor the colour is kept in the model but not painted.
    const Ref<ColorGroup>& colour = m_window->BackgroundColor();
    const bool painted = m_window->HasBackgroundColor() && colour;
    if (!m_background.Changes(painted ? std::optional(colour->Value().value) : std::nullopt))
        return;
    // Without auto-fill the palette's colour is not painted, so an earlier colour may stay in the
    // palette.
    m_content->setAutoFillBackground(painted);
    if (painted) {
        QPalette palette = m_content->palette();
        palette.setColor(QPalette::Window, ToQColor(colour->Value()));
        m_content->setPalette(palette);
    }
}

void QtWindowView::ApplySize() {
    // On Linux the bar takes room inside the window; a native bar (macOS) takes none.
    auto* bar = qobject_cast<QMenuBar*>(menuWidget());
    const int menuHeight = bar && !bar->isNativeMenuBar() ? bar->sizeHint().height() : 0;
    if (!m_size.Changes({ m_window->Width(), m_window->Height(), m_window->MinimumWidth(),
            m_window->MinimumHeight(), m_window->MaximumWidth(), m_window->MaximumHeight(),
            menuHeight, m_window->Resizeable() }))
        return;
    const QSize content(ToPixels(m_window->Width()), ToPixels(m_window->Height()));
    m_content->setMinimumSize(content);
    if (!m_window->Resizeable()) {
        m_content->setFixedSize(content);
        // With a 600 by 400 content and a bar 24 high, the window becomes 600 by 424.
        setFixedSize(content.width(), content.height() + menuHeight);
        return;
    }
    m_content->setMinimumSize(
        ToPixels(m_window->MinimumWidth()), ToPixels(m_window->MinimumHeight()));
    setMinimumSize(
        ToPixels(m_window->MinimumWidth()), ToPixels(m_window->MinimumHeight()) + menuHeight);
    setMaximumSize(
        ToPixels(m_window->MaximumWidth()), ToPixels(m_window->MaximumHeight()) + menuHeight);
    // The limits are set first because resize is bounded by those in force.
    resize(content.width(), content.height() + menuHeight);
}

// The local Ref, copied into the lambda, keeps the model alive through Close whatever becomes of
// m_window.
void QtWindowView::closeEvent(QCloseEvent* event) {
    // The model decides: Close raises "Closing" and lets the platform take the view away.
    Ref<Window> window = m_window;
    runtime::Dispatch([window] { window->Close(); });
    event->accept();
}

} // namespace framework::qt
