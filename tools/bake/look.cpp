/*
 * Bakes the views and classes named by the shots, then paints each shot into a cell of one PNG.
 * sketch composes what is asked for into a single Art, which all shots share. look then gives each
 * shot a stage of its own, applies its settings through arrange, paints it and scales the result
 * into the page. The hit outlines go onto the painted picture before it is scaled.
 */
#include "tools/bake/look.h"

#include "platform/paint/compositing.h"
#include "platform/paint/painter.h"
#include "platform/stage/stage.h"
#include "tools/bake/canvas.h"
#include "tools/bake/composer.h"

namespace brindlecove::bake {
namespace {

std::shared_ptr<const Art> sketch(const Sources& sources, const Sheet& sheet) {
    const Library library(sources.folders);
    const Catalogue catalogue(sources.po);
    Kiln kiln(sources.cache);
    // The delimiters make the label match as a whole: "Hall,door=open" asks for "open" but not for
    // "ope".
    const auto isShown = [&](const std::string& label) {
        return std::ranges::any_of(
            sheet.shots, [&](const auto& shot) { return (shot + ',').find('=' + label + ',') != std::string::npos; });
    };
    Composer composer(library, catalogue, kiln, Sketch{sheet.language, isShown});

    auto art = std::make_shared<Art>();
    for (const std::string& shot : sheet.shots) {
        const std::string name = split(shot, ",").at(0);
        // A view wins over a class of the same name.
        const auto& table = library.views().contains(name) ? library.views() : library.classes();
        if (!table.contains(name)) throw BakeError("there is no view or class " + name);
        // Several shots of one name share what was composed first.
        if (!art->classes.contains(name)) art->classes[name] = composer.compose(table.at(name), name);
    }
    // Fired once, after the last class has been composed.
    kiln.fire(*art);
    return art;
}

// Applies one setting to all clips whose name or object matches. They are gathered first, so none
// is changed during the walk.
void arrange(Clip& shown, const std::string& setting) {
    const auto parts = split(setting, "=");
    if (parts.size() != 2) throw BakeError("'" + setting + "' is not NAME=FRAME");
    std::vector<Clip*> clips;
    shown.forEach([&](Clip& clip) {
        if (clip.name() == parts[0] || clip.node().object == parts[0]) clips.push_back(&clip);
    });
    if (clips.empty()) clips.push_back(&shown[parts[0]]);

    std::string label = parts[1];
    // An underscore stands for a space, so "half_open" asks for the label "half open".
    std::ranges::replace(label, '_', ' ');
    const auto number = toNumber(label);
    for (Clip* clip : clips) {
        // These two words set visibility and leave the frame alone, so a frame with such a label
        // cannot be chosen here. Otherwise "3" is a frame number and other text a label.
        if (label == "show" || label == "hide") {
            clip->setVisible(label == "show");
        } else {
            clip->show(number ? Frame(static_cast<int>(*number)) : Frame(label));
        }
    }
}

/// Green where a finger can hit it, red where it is too small.
void outlineHits(Clip& shown, Bitmap& picture) {
    const auto canvas = canvasOn(picture);
    // From here on, coordinates are in stage units, whatever size the picture was painted at.
    cairo_scale(canvas.get(), picture.width / designArea.width, picture.height / designArea.height);
    cairo_set_line_width(canvas.get(), 1);
    cairo_set_font_size(canvas.get(), 11);
    shown.forEach([&](Clip& clip) {
        if (clip.name().empty() || !clip.shown() || !clip.takesInput() || &clip == &shown) return;
        const Rect area = clip.toStage()(clip.hitArea());
        // The shorter side decides: 60 by 40 is red, 60 by 48 green.
        const bool small = std::min(area.width, area.height) < 47.9;
        cairo_set_source_rgb(canvas.get(), small ? 1 : 0, small ? 0.2 : 1, 0.3);
        cairo_rectangle(canvas.get(), area.x, area.y, area.width, area.height);
        cairo_stroke(canvas.get());
        cairo_move_to(canvas.get(), area.x + 2, area.y + 11);
        cairo_show_text(canvas.get(), clip.name().c_str());
    });
}

}  // namespace

void look(const Sources& sources, const Sheet& sheet) {
    const auto art = sketch(sources, sheet);
    const int count = static_cast<int>(sheet.shots.size());
    // Seven shots give three columns of 640 by 360 and (7 + 2) / 3 = 3 rows, so a page of 1920 by
    // 1080.
    const int columns = count == 1 ? 1 : count <= 6 ? 2 : 3;
    const int width = count == 1 ? 1280 : 1920 / columns;
    const int height = width * 9 / 16;
    Bitmap page(width * columns, height * ((count + columns - 1) / columns));

    Painter painter(sheet.font);
    int cell = 0;
    for (const std::string& shot : sheet.shots) {
        const auto words = split(shot, ",");
        Stage stage;
        stage.setLanguage(sheet.language);
        Clip& shown = stage.root().add(Clip::make(stage, art, words[0]));
        // Settings apply from left to right, so a later one meets the clips as the earlier ones
        // left them.
        for (auto setting = words.begin() + 1; setting != words.end(); ++setting) arrange(shown, *setting);
        // Such as an item's picture, which is drawn about its origin.
        if (shown.bounds().right() < designArea.width / 4) shown.setPosition(designArea.centre());

        // Narrow cells are still painted at 960 by 540 and reduced afterwards: a 640 wide cell
        // gets a scale of 2/3.
        painter.paint(stage.root(), std::max(width, 960), std::max(height, 540));
        Bitmap picture = painter.canvas();
        if (sheet.outlineHits) outlineHits(shown, picture);
        const double scale = static_cast<double>(width) / picture.width;
        // The row is taken before cell++ moves on. With three columns, cell 4 lies in row 1 and
        // column 1.
        const int row = cell / columns;
        const Point corner{1.0 * (cell++ % columns) * width, 1.0 * row * height};
        composite(page, page.area(), picture, Matrix::translation(corner) * Matrix::scaling(scale, scale),
                  Blend::Replace);
    }
    if (cairo_surface_write_to_png(cairo_get_target(canvasOn(page).get()), sheet.out.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw BakeError("cannot write " + sheet.out.string());
    }
}

}  // namespace brindlecove::bake
