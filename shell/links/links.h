// The fixed pages that the shell's buttons lead to. Each is a setting in the table `links`.
#pragma once

#include <string>
#include <string_view>

#include "platform/device.h"
#include "shell/links/confirm_dialog.h"

namespace brindlecove {

class Links {
public:
    Links(const Device& device, ConfirmDialog& confirm) : device_(device), confirm_(confirm) {}

    std::string page(std::string_view name) const;
    /// Entry `number`, from 1, of a list of pages; empty if the list is shorter.
    std::string page(std::string_view name, int number) const;

    void open(const std::string& address) const { device_.opener.open(address); }
    /// Opens the address if the player agrees.
    void offer(std::string address, ConfirmDialog::Wording wording = ConfirmDialog::Link) const;

    /// Opens the game's own page in the store.
    void rFun() const { open(page("own_store_page")); }
    /// Store link 1 to 5 of the completion overlay.
    void offerOverlayLink(int number) const;
    /// Shows the follow-us popup, with its three social pages.
    void showSocialPages(Clip& socialPopUps) const;

private:
    const Device& device_;
    ConfirmDialog& confirm_;
};

}  // namespace brindlecove
