#include "shell/news/promotion.h"

#include <cmath>
#include <optional>

#include "shell/news/remote_file.h"

namespace brindlecove {
namespace {

constexpr int slots = 4;
/// Of the module, and of the class that is its root.
constexpr std::string_view promotionName = "NewReleasePromo";

int slotBeside(int slot) {
    return slot == 1 ? 2 : slot - 1;
}

/// Empty reads as 0, and text that is no number as nothing.
std::optional<double> setNumber(const std::string& text) {
    const double number = text.empty() ? 0 : Value(text).toNumber();
    return std::isnan(number) ? std::nullopt : std::optional(number);
}

}  // namespace

int drawPromotionSlot(Random& random, int lastSlot) {
    int slot = random.between(1, slots);
    if (slot == lastSlot) slot = random.between(1, slots);
    return slot == lastSlot ? slotBeside(slot) : slot;
}

std::filesystem::path Promotion::cacheFile() const {
    return (device_.files.dataDir() / promotionName).concat(moduleExtension);
}

void Promotion::PromoteGame() {
    save_.set(key::LastClickProm, drawPromotionSlot(device_.random, save_.get(key::LastClickProm)));
    const std::string& server = device_.settings.text("servers.promotion");
    fetchXml(device_, owner_, joinAddress(server, "promotion_assets/assets/NewReleaseAlert.xml"),
             [this](const XmlFile& file) { PromoteXML_Complete(file); });
}

void Promotion::PromoteXML_Complete(const XmlFile& file) {
    const auto ofSlot = [&](const char* element) { return file.attribute(element, "id" + std::to_string(PromNum())); };
    const auto promotesThisGame = [&] { return ofSlot("PromoID") == device_.settings.text("promotion.own_id"); };
    if (promotesThisGame()) save_.set(key::LastClickProm, slotBeside(PromNum()));
    if (promotesThisGame()) return;
    PromoURL_ = ofSlot("NewLink");

    const std::string announced = file.attribute("Changed", "id");
    const std::optional<double> number = setNumber(announced);
    const bool outdated = number && setNumber(save_.get(key::CurChange)).value_or(0) < *number;
    // Stored, a set number that is no number would never be outdated again, so the stored one is kept.
    const std::string ChangeID = number ? announced : std::string(save_.get(key::CurChange));
    if (!outdated || !device_.files.exists(cacheFile())) return load_Promotion(ChangeID);
    device_.files.remove(owner_, cacheFile(), [this, ChangeID](bool removed) {
        if (removed) load_Promotion(ChangeID);
    });
}

void Promotion::load_Promotion(const std::string& ChangeID) {
    save_.store(key::CurChange, ChangeID);
    if (device_.files.exists(cacheFile())) return runCachedModule();
    const auto WritePromotionModule = [this](const std::string& body) {
        if (device_.files.write(cacheFile(), body)) runCachedModule();
    };
    device_.http.get(owner_, {.address = uncached(device_.stage, device_.settings.text("servers.promotion_module")),
                              .requireHttps = true,
                              .onComplete = WritePromotionModule});
}

void Promotion::runCachedModule() {
    module_ = readCache();
    // Left there, a bad module would stand in the way of a good one until the next set.
    if (!module_) return device_.files.remove(owner_, cacheFile(), [](bool) {});
    if (screens_.current() == Screen::Title) place();
}

std::shared_ptr<Module> Promotion::readCache() const {
    const auto bytes = device_.signatures.verify(promotionName, device_.files.read(cacheFile()).value_or(""));
    if (!bytes) return nullptr;
    try {
        auto module = Module::load(promotionName, *bytes);
        if (!module->has(promotionName)) return nullptr;
        const auto root = module->make(device_.stage, promotionName);
        const Clip* newRelease = root->find("newRelease");
        return newRelease && newRelease->frameCount() >= slots ? module : nullptr;
    } catch (const ModuleError&) {
        return nullptr;
    }
}

void Promotion::enterTitle() {
    screens_["newReleaseButton"].on(Event::Click, [this] { ReleasedGame(); });
    if (module_) place();
}

void Promotion::place() {
    // Also when the module arrives while the title is shown.
    screens_["NewDummy"].setVisible(false);
    Clip& newRelease = screens_["OutMc"].add(module_->make(device_.stage, promotionName))["newRelease"];
    newRelease.show(PromNum());
    newRelease.on(Event::Click, [this] { navToPromotion(); });
}

void Promotion::navToPromotion() {
    // The link comes unsigned from the network, so it may lead to a web page and to nothing else.
    const bool onTheWeb = PromoURL_.starts_with("https://") || PromoURL_.starts_with("http://");
    links_.offer(onTheWeb ? PromoURL_ : "");
}

void Promotion::ReleasedGame() {
    if (!module_) return links_.offer(links_.page("fallback_game"));
    navToPromotion();
    events_.Analytics_NewRelease_Clicked();
}

}  // namespace brindlecove
