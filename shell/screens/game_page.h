// The screen "game page": fetches the current level's module, shows how that goes, and hands it to the host.
#pragma once

#include "contract/host.h"
#include "shell/hosting/level_host.h"
#include "shell/language_choice.h"
#include "shell/network_notice.h"

namespace brindlecove {

class GamePage {
public:
    GamePage(const Device& device, Screens& screens, MainSave& save, RangeFiles& ranges, LevelHost& host,
             LanguageChoice& language, NetworkNotice& notice)
        : device_(device),
          screens_(screens),
          save_(save),
          ranges_(ranges),
          host_(host),
          language_(language),
          notice_(notice) {}

    /// The level will reach the shell through `bridge`.
    void enter(contract::Host& bridge);
    /// Shows the language panel in place of the running level.
    void main_langfun();

private:
    int level() const { return save_.get(key::ssst); }
    /// "Load": starts a load, or another try.
    void Llod();
    void download();
    void progressListener(std::int64_t loaded, std::int64_t total);
    /// `fetch` gives the module, or throws.
    void loadComple(const std::function<std::shared_ptr<Module>()>& fetch);
    void ErrorOnLoading();
    void showFailure(bool failed);
    void Titlecontinuefun15();

    const Device& device_;
    Screens& screens_;
    MainSave& save_;
    RangeFiles& ranges_;
    LevelHost& host_;
    LanguageChoice& language_;
    NetworkNotice& notice_;

    contract::Host* bridge_ = nullptr;
    Clip* languagepanel_1_ = nullptr;
    Owner drive_;  ///< the wait before the slow-connection notice
};

}  // namespace brindlecove
