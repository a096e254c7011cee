// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/gift/DailyGiftManager.h"

#include "foundation/SaveManager.h"
#include "platform/Engine.h"
#include "services/GameBonusCoins.h"

namespace Lexora {

namespace {

constexpr std::int64_t kDayMillis = 86400000;

// Days since 1970-01-01 of a proleptic Gregorian date (Howard Hinnant's algorithm).
long DaysFromCivil(long y, unsigned m, unsigned d) {
    // Years are counted from March, so the leap day falls at the end of one. 1970-01-01 becomes
    // year 1969 with era 4, yoe 369, doy 306 and doe 135080; 4 * 146097 + 135080 - 719468 gives 0.
    y -= m <= 2;
    const long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long>(doe) - 719468;
}

void CivilFromDays(long z, long& y, unsigned& m, unsigned& d) {
    z += 719468;
    // The shift by 146096 makes the division round down for negative z, which keeps doe within 0
    // to 146096.
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    y = static_cast<long>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    // Turns the March-based month back: for day 0, mp is 10, so m is 1, and the year goes from
    // 1969 to 1970.
    m = mp < 10 ? mp + 3 : mp - 9;
    y += m <= 2;
}

bool IsLeap(long y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

}  // namespace

std::optional<long> DailyGiftManager::ParseStamp(const std::string& stamp) {
    if (stamp.size() != 8) return std::nullopt;
    // With digits only, the conversions below cannot throw or accept a sign or a space.
    for (char c : stamp)
        if (c < '0' || c > '9') return std::nullopt;
    const long y = std::stol(stamp.substr(0, 4));
    const unsigned m = static_cast<unsigned>(std::stoul(stamp.substr(4, 2)));
    const unsigned d = static_cast<unsigned>(std::stoul(stamp.substr(6, 2)));
    static constexpr unsigned kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must be checked before it indexes kDays. 20240229 passes with a last day of 29;
    // 20230229 is refused.
    if (y < 1 || m < 1 || m > 12 || d < 1) return std::nullopt;
    const unsigned last = kDays[m - 1] + (m == 2 && IsLeap(y) ? 1 : 0);
    if (d > last) return std::nullopt;
    return DaysFromCivil(y, m, d);
}

std::string DailyGiftManager::FormatStamp(std::int64_t utcMillis) {
    std::int64_t days = utcMillis / kDayMillis;
    // Division rounds toward zero, so a partial day before 1970 needs one less: -1 ms belongs to
    // day -1, 1969-12-31.
    if (utcMillis % kDayMillis < 0) --days;
    long y;
    unsigned m, d;
    CivilFromDays(static_cast<long>(days), y, m, d);
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04ld%02u%02u", y % 10000, m, d);
    return buffer;
}

void DailyGiftManager::OnAwake() {
    if (auto* saves = Quillfeather::SaveManager::Instance()) saves->Register(this);
    // LoadSave returns true even when the section's stamp is unusable, so a bad stamp is not
    // replaced by today here.
    if (!LoadSave()) SetTimestamp();
}

void DailyGiftManager::Start() {
    if (!CheckTimestamp()) {
        if (!ParseStamp(lastGiftTimestampNew)) return;  // a bad stamp: not even the switch
        if (!Debug_ShowPopup()) return;
    }
    if (IPopupController* popups = popupController.Get())
        popups->Show(kPopupId, std::nullopt, {});
    else
        GetEngine()->GetLog().Error("[DailyGiftManager] No popup controller to open the gift");
}

nlohmann::ordered_json DailyGiftManager::Save() {
    nlohmann::ordered_json section;
    section["timestamp"] = lastGiftTimestampNew;
    return section;
}

bool DailyGiftManager::LoadSave() {
    auto* saves = Quillfeather::SaveManager::Instance();
    if (!saves) return false;
    const nlohmann::json* section = saves->LoadSave(this);
    if (!section) return false;
    // Lenient: a missing or non-text stamp reads as empty text (and fails the due check).
    const auto it = section->is_object() ? section->find("timestamp") : section->end();
    lastGiftTimestampNew = section->is_object() && it != section->end() && it->is_string()
                               ? it->get<std::string>()
                               : std::string();
    return true;
}

void DailyGiftManager::SetTimestamp() {
    lastGiftTimestampNew = FormatStamp(GetEngine()->Clock().NowUtcMillis());
}

bool DailyGiftManager::CheckTimestamp() {
    const std::optional<long> day = ParseStamp(lastGiftTimestampNew);
    if (!day) {
        GetEngine()->GetLog().Error(
            "[DailyGiftManager] The stored gift date is not a yyyyMMdd date");
        return false;
    }
    // Measured from midnight UTC of the stored day: with 20240301, 23:59 that day gives just under
    // 1 and 00:00 on the 2nd exactly 1. A clock set back before the stored date gives a negative
    // value, so no gift is due.
    const double elapsedDays =
        static_cast<double>(GetEngine()->Clock().NowUtcMillis() - *day * kDayMillis) / kDayMillis;
    return elapsedDays >= 1.0;
}

DailyGiftManager::GiftInfo* DailyGiftManager::PickGift() {
    if (giftInfos.empty()) {
        GetEngine()->GetLog().Error("[DailyGiftManager] No gifts are configured");
        return nullptr;
    }
    Platform::Random& random = GetEngine()->Rng();
    GiftInfo& entry =
        giftInfos[static_cast<std::size_t>(random.Range(0, static_cast<int>(giftInfos.size())))];
    entry.giftAmount = random.Range(entry.coinGiftMin, entry.coinGiftMax);
    // The day is marked with the grant, not now: a save in between would otherwise keep the
    // mark without the coins, and a game closed then would have lost the gift.
    StartRoutine(GiveTheGifts(entry.giftAmount, FormatStamp(GetEngine()->Clock().NowUtcMillis())));
    return &entry;
}

Platform::Routine DailyGiftManager::GiveTheGifts(int giftAmount, std::string pickedOn) {
    co_await Platform::WaitSeconds(kGrantDelaySeconds);
    if (!bonusCoins) {
        GetEngine()->GetLog().Error("[DailyGiftManager] No game to give the gift to");
        co_return;
    }
    // The grant saves the game: the mark and the coins reach the file in that one save. The
    // mark is the day of the pick, even when the coins arrive after midnight.
    lastGiftTimestampNew = std::move(pickedOn);
    bonusCoins->GiveBonusCoins(giftAmount);
}

}  // namespace Lexora
