/*
 * Converts the product list and the catalogue between JSON text and records. Reading gives a
 * missing member its default and ignores members the records do not know; writing puts out every
 * field of the record, so a catalogue that is read and written again may gain some members and
 * lose others. ReadProduct and WriteProduct mirror each other, and a new field has to be added to
 * both to survive the round trip.
 */
#include "services/catalogue/ProductCatalogue.h"

#include <nlohmann/json.hpp>

namespace IAP1 {
namespace {

using Json = nlohmann::ordered_json;

GooglePrice ReadPrice(const Json& json) {
    // The fallbacks come from a default record, so they cannot drift apart from the defaults in
    // its declaration.
    const GooglePrice fresh;
    const Json words = json.value("data", Json::array());
    // The words are used when there are exactly four of them; an array of another length falls
    // back to a zero with two decimal places.
    return {.data = words.size() == fresh.data.size() ? words.get<decltype(GooglePrice::data)>() : fresh.data,
            .num = json.value("num", fresh.num)};
}

Product ReadProduct(const Json& json) {
    // Dumps the array to compact text, so its values survive but its spacing does not. A missing
    // list becomes "[]".
    const auto list = [&](const char* name) { return UntouchedList{json.value(name, Json::array()).dump()}; };
    const Json description = json.value("defaultDescription", Json::object());
    // Null stands for a missing member as well as for one that is null in the text, and both
    // become a product without a price.
    const Json price = json.value("googlePrice", Json());
    return {.id = json.value("id", ""),
            .type = json.value("type", 0),
            .storeIDs = list("storeIDs"),
            .defaultDescription = {.googleLocale = description.value("googleLocale", DefaultDescription().googleLocale),
                                   .title = description.value("title", ""),
                                   .description = description.value("description", "")},
            .screenshotPath = json.value("screenshotPath", ""),
            .applePriceTier = json.value("applePriceTier", 0),
            .xiaomiPriceTier = json.value("xiaomiPriceTier", 0),
            .googlePrice = price.is_null() ? std::nullopt : std::optional(ReadPrice(price)),
            .pricingTemplateID = json.value("pricingTemplateID", ""),
            .descriptions = list("descriptions"),
            .udpPrice = ReadPrice(json.value("udpPrice", Json::object())),
            .payouts = list("payouts")};
}

Json WritePrice(const GooglePrice& price) {
    // A braced list of pairs that each begin with a string becomes a JSON object, not an array.
    return {{"data", price.data}, {"num", price.num}};
}

Json WriteProduct(const Product& product) {
    const DefaultDescription& text = product.defaultDescription;
    // The untouched lists are parsed again, since as plain strings they would be written in
    // quotes. A product without a `googlePrice` is written with the default one, so it reads back
    // as a price of 0 and no longer as none.
    return {{"id", product.id},
            {"type", product.type},
            {"storeIDs", Json::parse(product.storeIDs.json)},
            {"defaultDescription",
             {{"googleLocale", text.googleLocale}, {"title", text.title}, {"description", text.description}}},
            {"screenshotPath", product.screenshotPath},
            {"applePriceTier", product.applePriceTier},
            {"xiaomiPriceTier", product.xiaomiPriceTier},
            {"googlePrice", WritePrice(product.googlePrice.value_or(GooglePrice()))},
            {"pricingTemplateID", product.pricingTemplateID},
            {"descriptions", Json::parse(product.descriptions.json)},
            {"udpPrice", WritePrice(product.udpPrice)},
            {"payouts", Json::parse(product.payouts.json)}};
}

}  // namespace

IAPInfos ParseProductList(const std::string& json) {
    IAPInfos list;
    // value() returns a copy, so the loop does not depend on the parsed document, which is gone
    // once this expression ends.
    for (const Json& entry : Json::parse(json).value("listIAP", Json::array())) {
        list.listIAP.push_back({.id = entry.value("id", ""), .type = entry.value("type", 0)});
    }
    return list;
}

RootObject ParseCatalogue(const std::string& json) {
    const Json root = Json::parse(json);
    RootObject catalogue;
    catalogue.appleSKU = root.value("appleSKU", "");
    catalogue.appleTeamID = root.value("appleTeamID", "");
    catalogue.enableCodelessAutoInitialization = root.value("enableCodelessAutoInitialization", false);
    for (const Json& product : root.value("products", Json::array()))
        catalogue.products.push_back(ReadProduct(product));
    return catalogue;
}

std::string ToJson(const RootObject& catalogue) {
    // Begins as an array because a default Json is null, and a catalogue without products would
    // otherwise be written as null instead of [].
    Json products = Json::array();
    for (const Product& product : catalogue.products) products.push_back(WriteProduct(product));
    return Json{{"appleSKU", catalogue.appleSKU},
                {"appleTeamID", catalogue.appleTeamID},
                {"enableCodelessAutoInitialization", catalogue.enableCodelessAutoInitialization},
                {"products", products}}
        .dump();
}

}  // namespace IAP1
