// Decodes images when they are needed, and keeps the most recently used ones within a budget.
#pragma once

#include <list>
#include <memory>
#include <vector>

#include "platform/art/art.h"
#include "platform/paint/bitmap.h"

namespace brindlecove {

/// Empty if the file is damaged.
Bitmap decodeImage(const Image& image);

class ImageCache {
public:
    /// Makes sure of all the images of one painting, decoding side by side, and drops old ones to make room.
    void prepare(const std::vector<std::shared_ptr<const Image>>& images);
    /// The image must be among those last prepared.
    const Bitmap& get(const Image& image) const;

private:
    struct Entry {
        std::weak_ptr<const Image> image;  ///< so that a module's art goes when the module does
        const Image* address = nullptr;
        Bitmap bitmap;
    };

    std::list<Entry> entries_;  ///< the most recently used first
};

}  // namespace brindlecove
