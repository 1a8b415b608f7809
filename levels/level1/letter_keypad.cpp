#include "levels/level1/letter_keypad.h"

#include "level_framework/objects/scene_object.h"

namespace brindlecove::level1 {
namespace {

constexpr std::size_t longestEntry = 6;

}  // namespace

void LetterKeypad::arm(SceneObject& object) const {
    Clip& txt = object.part("txt");
    txt.setText("");
    Clip& ok = object.part("ok");
    const auto checkfun = [this, &object, &txt] {
        if (txt.text() == word && object.play().holds(needs)) object.solve(solved, takes);
    };
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        object.listen(object.part(std::string(1, letter)), Event::Press, [&object, &txt, &ok, letter, checkfun] {
            object.play().playsound("click");
            // There is no key to rub out: one letter too many clears the display.
            txt.setText(txt.text().size() < longestEntry ? txt.text() + letter : "");
            // OK comes alive with the first letter of each showing; its hand says whether it has.
            if (!ok.hand()) object.listen(ok, Event::Press, checkfun);
        });
    }
}

}  // namespace brindlecove::level1
