/*
 * Keeps the held items in a vector and mirrors it in the record, one key per position. The
 * constructor reads the saved slots back; add and remove change the vector and then have restore
 * rewrite every slot.
 */
#include "level_framework/inventory.h"

namespace brindlecove {
namespace {

std::string slotKey(std::size_t index) {
    // Keys count from 1: index 0 is inven1, and index 65 is inven66.
    return "inven" + std::to_string(index + 1);
}

}  // namespace

Inventory::Inventory(Progress& progress, const Items& known) : progress_(progress) {
    for (std::size_t index = 0; progress.saved() && index < inventaryitemcount; ++index) {
        // [placed, visible, kind, id]
        const auto* entry = progress.record()->get(slotKey(index)).as<Value::List>();
        if (!entry || entry->size() < 4 || !entry->front().toBool()) continue;
        const auto item = std::ranges::find(known, (*entry)[2].toInt(1, inventaryitemcount, 0), &Item::kind);
        // A kind saved in two slots is taken once.
        if (item != known.end() && !indexOf(*item)) held_.push_back({*item});
    }
    // Closes gaps in the record too: items read from inven1 and inven3 are written back to inven1
    // and inven2.
    restore();
}

std::optional<std::size_t> Inventory::indexOf(const Item& item) const {
    const auto found = std::ranges::find(held_, item, &Held::item);
    if (found == held_.end()) return std::nullopt;
    return found - held_.begin();
}

void Inventory::add(const Item& item) {
    if (!indexOf(item) && held_.size() < inventaryitemcount) held_.push_back({item});
    restore();
}

void Inventory::remove(const Item& item) {
    std::erase_if(held_, [&](const Held& held) { return held.item == item; });
    restore();
}

void Inventory::setHidden(const Item& item, bool hidden) {
    if (const auto index = indexOf(item)) held_[*index].hidden = hidden;
}

void Inventory::showAll() {
    for (Held& held : held_) held.hidden = false;
}

void Inventory::restore() {
    for (std::size_t index = 0; index < inventaryitemcount; ++index) {
        Value::List entry;
        if (index < held_.size())
            entry = {true, true, held_[index].item.kind, "i" + std::to_string(held_[index].item.kind)};
        // Positions past the last item get an empty list, which wipes what a removed item left
        // there.
        progress_.record()->set(slotKey(index), std::move(entry));
    }
}

}  // namespace brindlecove
