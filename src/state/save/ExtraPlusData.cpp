/*
 * Saves and loads the extra-customer record under the class name ExtraPlusData, using the same
 * three keys in both directions.
 */
#include "state/save/ExtraPlusData.h"

#include "engine/serialization/NrbfFields.h"

using namespace engine::serialization;

TypeSpec ExtraPlusData::NrbfType(std::string_view library) {
    return TypeSpec::Class("ExtraPlusData", library);
}

Value ExtraPlusData::ToNrbf(std::string_view library) const {
    return ClassBuilder("ExtraPlusData", library)
        .Field("extraCustomerCoins", extraCustomerCoins)
        .Field("resCoins", resCoins)
        .Field("extraCustomerTime", extraCustomerTime)
        .Build();
}

std::optional<ExtraPlusData> ExtraPlusData::FromNrbf(const Value& value, std::string* error) {
    // Reading fills a default record, so a member absent from the saved value keeps its default,
    // while a failed Finish throws the whole copy away.
    ExtraPlusData r;
    ClassReader reader(value, "ExtraPlusData");
    reader.Field("extraCustomerCoins", r.extraCustomerCoins)
        .Field("resCoins", r.resCoins)
        .Field("extraCustomerTime", r.extraCustomerTime);
    if (!reader.Finish(error)) return std::nullopt;
    return r;
}
