/*
 * Pairs a picture's size with pixel data hidden behind an opaque base, so that the model needs no
 * graphics library.
 */
#pragma once

#include "framework/runtime/ref.h"

#include <cstdint>
#include <memory>

namespace framework {

// The realisation's own form of a picture's pixels (a QImage for Qt).
class PictureData {
public:
    // Being virtual, it also lets a realisation recover its own type from Data() with a
    // dynamic_cast.
    virtual ~PictureData() = default;
};

class Picture : public Object {
    FRAMEWORK_CLASS("Picture")
public:
    Picture() = default;
    // The size is taken as given and not compared with the data.
    Picture(std::int64_t width, std::int64_t height, std::shared_ptr<const PictureData> data)
        : m_width(width)
        , m_height(height)
        , m_data(std::move(data)) { }
    std::int64_t Width() const { return m_width; }
    std::int64_t Height() const { return m_height; }
    const PictureData* Data() const { return m_data.get(); }

private:
    std::int64_t m_width = 0;
    std::int64_t m_height = 0;
    // Null for a default-constructed picture.
    std::shared_ptr<const PictureData> m_data;
};

} // namespace framework
