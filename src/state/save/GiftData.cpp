/*
 * Saves and loads the record that gathers offers, events, tasks, VIP and the season pass into one
 * class value. Simple flags and counters sit beside optional feature records, each a class of its
 * own with its own conversion. ToNrbf and FromNrbf are mirror chains over the same keys, so a new
 * member has to be added to the struct and to both chains.
 */
#include "state/save/GiftData.h"

#include "engine/serialization/NrbfFields.h"

using namespace engine::serialization;

TypeSpec GiftData::NrbfType(std::string_view library) {
    return TypeSpec::Class("GiftData", library);
}

Value GiftData::ToNrbf(std::string_view library) const {
    // The keys are the saved names, including the capital in VipData and the spelling of
    // showInstisteralTimes. Correcting one would make older saves lose that member: the old key is
    // skipped as unknown, and a showInstisteralTimes of 12 would load as 0.
    return ClassBuilder("GiftData", library)
        .Field("isRemoveAd", isRemoveAd)
        .Field("isShowedAdPopup", isShowedAdPopup)
        .Field("isShowedOnlyGift", isShowedOnlyGift)
        .Field("isShowedFreeCoin", isShowedFreeCoin)
        .Field("isFirstShowVIP", isFirstShowVIP)
        .Field("isBought", isBought)
        .Field("diamondSaleIndex", diamondSaleIndex)
        .Field("bankData", bankData)
        .Field("surpriseGoldData", surpriseGoldData)
        .Field("newcommerData", newcommerData)
        .Field("loseGiftData", loseGiftData)
        .Field("specialGiftData", specialGiftData)
        .Field("grandSaleData", grandSaleData)
        .Field("surpriseSilverData", surpriseSilverData)
        .Field("keyRewardData", keyRewardData)
        .Field("juicyFruitData", juicyFruitData)
        .Field("streakChallengeData", streakChallengeData)
        .Field("dinnerPeakData", dinnerPeakData)
        .Field("happyShoppingData", happyShoppingData)
        .Field("seasonData", seasonData)
        .Field("taskData", taskData)
        .Field("VipData", VipData)
        .Field("deliciousPackData", deliciousPackData)
        .List("boughtBoostPackLevels", boughtBoostPackLevels)
        .Field("shopCandyTime", shopCandyTime)
        .Field("showInstisteralTimes", showInstisteralTimes)
        .Build();
}

std::optional<GiftData> GiftData::FromNrbf(const Value& value, std::string* error) {
    // Starting from a new record means that a feature record absent from the saved value stays
    // empty, while boughtBoostPackLevels starts as a present, empty list.
    GiftData r;
    ClassReader reader(value, "GiftData");
    reader.Field("isRemoveAd", r.isRemoveAd)
        .Field("isShowedAdPopup", r.isShowedAdPopup)
        .Field("isShowedOnlyGift", r.isShowedOnlyGift)
        .Field("isShowedFreeCoin", r.isShowedFreeCoin)
        .Field("isFirstShowVIP", r.isFirstShowVIP)
        .Field("isBought", r.isBought)
        .Field("diamondSaleIndex", r.diamondSaleIndex)
        .Field("bankData", r.bankData)
        .Field("surpriseGoldData", r.surpriseGoldData)
        .Field("newcommerData", r.newcommerData)
        .Field("loseGiftData", r.loseGiftData)
        .Field("specialGiftData", r.specialGiftData)
        .Field("grandSaleData", r.grandSaleData)
        .Field("surpriseSilverData", r.surpriseSilverData)
        .Field("keyRewardData", r.keyRewardData)
        .Field("juicyFruitData", r.juicyFruitData)
        .Field("streakChallengeData", r.streakChallengeData)
        .Field("dinnerPeakData", r.dinnerPeakData)
        .Field("happyShoppingData", r.happyShoppingData)
        .Field("seasonData", r.seasonData)
        .Field("taskData", r.taskData)
        .Field("VipData", r.VipData)
        .Field("deliciousPackData", r.deliciousPackData)
        .List("boughtBoostPackLevels", r.boughtBoostPackLevels)
        .Field("shopCandyTime", r.shopCandyTime)
        .Field("showInstisteralTimes", r.showInstisteralTimes);
    // One member of a wrong type rejects the whole gift record, including the offers and events
    // that were read without trouble, so callers must handle an empty result.
    if (!reader.Finish(error)) return std::nullopt;
    return r;
}
