/*
 * Applies the saved language to the stage and builds the panel that changes it. Positions count
 * from 1 in the order of `languages`, and the save holds both the position, as text, and the key.
 * A pick saves first and then calls `apply`, which reads the language back from the save.
 */
#include "shell/language_choice.h"

namespace brindlecove {
namespace {

constexpr int languageCount = static_cast<int>(languages.size());

Clip& entry(Clip& panel, int position) {
    return panel["languagePanel.l" + std::to_string(position)];
}

void highlight(Clip& panel, int chosen) {
    for (int position = 1; position <= languageCount; ++position)
        entry(panel, position).show(position == chosen ? 2 : 1);
}

}  // namespace

void LanguageChoice::apply() {
    const std::string languge = save_.get(key::languge);
    screens_.stage().setLanguage(languge);
    screens_.root().showLanguage(languge);
}

Clip* LanguageChoice::makePanel(std::string_view holder, Action done) {
    Clip* panel = panels_.getClass("languagepanel_mc1", holder);
    if (!panel) return nullptr;
    highlight(*panel, Value(save_.get(key::str3)).toInt(1, languageCount, 1));
    for (int position = 1; position <= languageCount; ++position) {
        entry(*panel, position).on(Event::Click, [this, panel, position] { pick(*panel, position); });
    }
    (*panel)["Titlecontinue5"].on(Event::Click, std::move(done));
    return panel;
}

void LanguageChoice::pick(Clip& panel, int position) {
    // Position 1 is index 0; a position outside the table makes `at` throw.
    const std::string_view languge = languages.at(static_cast<std::size_t>(position) - 1).key;
    // Only set here; the `store` that follows writes both values together.
    save_.set(key::str3, std::to_string(position));
    save_.store(key::languge, std::string(languge));
    highlight(panel, position);
    apply();
    picked.raise(languge);
}

}  // namespace brindlecove
