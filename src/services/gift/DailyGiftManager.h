// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The once-a-day coin gift. The manager keeps the UTC date of the last gift in its own
// section of the save file ("daily_gift_manager_new": {"timestamp": "yyyyMMdd"}), opens the
// popup "daily_gift" on its first frame when a gift is due, picks the gift for the popup and
// grants the coins 5 s (game time) after the pick, marking the day of the pick as given in
// the same step (the grant saves both together).
//
// A gift is due from 00:00 UTC of the day after the stored date; the local time zone plays
// no part. A first run stores today, so the first gift comes the next UTC day. A stamp that
// is not a valid yyyyMMdd date is an error: no popup on that start (not even the
// development switch), and the stamp is kept and saved back unchanged.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/ISaveable.h"
#include "foundation/SingletonComponent.h"
#include "game/GameNeighbours.h"
#include "platform/Routine.h"

namespace Lexora::Platform {
struct Sprite;
}

namespace Lexora {

class IBonusCoins;

class DailyGiftManager : public SingletonComponent<DailyGiftManager>,
                         public Quillfeather::ISaveable {
public:
    struct GiftInfo {
        std::string giftId;
        int giftAmount = 0;  // the amount of this entry's last pick
        const Platform::Sprite* giftImage = nullptr;
        int coinGiftMin = 20;   // inclusive
        int coinGiftMax = 200;  // exclusive
    };

    // ---- design-time ----
    bool debugShowPopup = false;
    /// Set by the scene in a development build (or with --developer).
    bool developmentBuild = false;
    std::vector<GiftInfo> giftInfos;
    NeighbourRef<IPopupController> popupController;
    std::shared_ptr<IBonusCoins> bonusCoins;

    /// UTC date of the last gift (or of the first run), "yyyyMMdd".
    std::string lastGiftTimestampNew;

    std::string SaveId() const override { return kSaveId; }
    nlohmann::ordered_json Save() override;
    /// Reads the section; false when the save has none.
    bool LoadSave();
    /// Stores today's UTC date.
    void SetTimestamp();
    /// Whether a gift is due; false (with an error logged) for a stamp that is not a date.
    bool CheckTimestamp();
    bool Debug_ShowPopup() const { return developmentBuild && debugShowPopup; }
    /// Chooses the gift and schedules its grant, which stamps the day of the pick. Null (with
    /// an error) when no gifts are configured.
    GiftInfo* PickGift();

    /// "yyyyMMdd" → days since 1970-01-01, or none when it is not exactly a valid date.
    static std::optional<long> ParseStamp(const std::string& stamp);
    static std::string FormatStamp(std::int64_t utcMillis);

    static constexpr const char* kSaveId = "daily_gift_manager_new";
    static constexpr const char* kPopupId = "daily_gift";
    static constexpr double kGrantDelaySeconds = 5.0;

protected:
    void OnAwake() override;
    void Start() override;

private:
    Platform::Routine GiveTheGifts(int giftAmount, std::string pickedOn);
};

}  // namespace Lexora
