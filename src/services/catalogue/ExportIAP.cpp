/*
 * Edits product catalogues in memory and moves them between files. Load turns the short list in
 * `txtIAP` into the draft; Load2 reads the working copy, which AddProduct extends, and Export and
 * Export2 write that working copy to two different files. The draft is not written by either. No
 * step calls OnValidate, so it has to run between a change and an export for the tidied prices and
 * names to reach the file.
 */
#include "services/catalogue/ExportIAP.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <iterator>

namespace IAP1 {
namespace {

constexpr std::string_view kStudioPrefix = "com.tarnwell.go.lumora.iap.";

Product NewProduct(const std::string& id, int type, double price) {
    Product product;
    product.id = id;
    product.type = type;
    // Sets the number alone; the decimal words stay at zero until RefreshPrices derives them from
    // it.
    product.googlePrice = GooglePrice{.num = price};
    return product;
}

std::string WithBlanks(std::string id) {
    std::ranges::replace(id, '_', ' ');
    return id;
}

void Capitalise(std::string& text) {
    if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
}

void FillOrCapitalise(std::string& text, const std::string& fallback) {
    if (text.empty()) {
        text = fallback;
    } else {
        Capitalise(text);
    }
}

void RefreshPrices(RootObject& catalogue) {
    for (Product& product : catalogue.products) {
        if (!product.googlePrice) continue;
        // Rounded, because 19.99 times 100 lies just below 1999.
        const auto cents = static_cast<std::int32_t>(std::lround(product.googlePrice->num * 100));
        // The cents fill the low word and the flags place the decimal point, so 199 stands for
        // 1.99.
        product.googlePrice->data = {cents, 0, 0, GooglePrice::kTwoDecimalPlaces};
    }
}

void Write(const std::filesystem::path& path, const RootObject& catalogue) {
    // Done before the file is opened, because opening empties it and a throw from ToJson would
    // then cost the old content.
    const std::string text = ToJson(catalogue);
    std::filesystem::create_directories(path.parent_path());
    // The flush makes a failed write show up in this check; left to the stream's destructor, it
    // would go unnoticed.
    if (!(std::ofstream(path, std::ios::binary) << text << std::flush)) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

}  // namespace

ExportIAP::ExportIAP(std::filesystem::path dataFolder, std::ostream& log)
    : dataFolder(std::move(dataFolder)), log(log) {
    if (!Ins) Ins = this;
}

ExportIAP::~ExportIAP() {
    // A later tool must not clear the pointer while it refers to the first one.
    if (Ins == this) Ins = nullptr;
}

std::string ExportIAP::ReadText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(file), {}};
}

void ExportIAP::Load() {
    log << txtIAP << '\n';
    // Parsed before the draft is reset, so malformed text throws while the old draft is still
    // whole.
    const IAPInfos list = ParseProductList(txtIAP);
    dataIap = {};
    for (const IAPInfo& info : list.listIAP) dataIap.products.push_back(NewProduct(info.id, info.type, 0));
}

void ExportIAP::Load2() {
    dataIapReal = ParseCatalogue(ReadText(WorkingCopyPath()));
}

void ExportIAP::Export() const {
    Write(CataloguePath(), dataIapReal);
}

void ExportIAP::Export2() const {
    Write(WorkingCopyPath(), dataIapReal);
}

// The price widens from float to double, so 19.99 arrives as about 19.98999977; the rounding in
// RefreshPrices still makes 1999 cents of it.
void ExportIAP::AddProduct(const std::string& id, int type, float price) {
    std::vector<Product>& products = dataIapReal.products;
    if (std::ranges::find(products, id, &Product::id) == products.end())
        products.push_back(NewProduct(id, type, price));
}

void ExportIAP::SetTittle() {
    for (Product& product : dataIap.products) {
        product.defaultDescription.title = product.defaultDescription.description = WithBlanks(product.id);
    }
}

void ExportIAP::OnValidate() {
    RefreshPrices(dataIap);
    RefreshPrices(dataIapReal);
    for (Product& product : dataIap.products) {
        Capitalise(product.defaultDescription.title);
        Capitalise(product.defaultDescription.description);
    }
    for (Product& product : dataIapReal.products) {
        // Cuts the prefix off, or nothing when the id lacks it: an id of the prefix and
        // "gold_pack" leaves "gold_pack", which an empty title receives as "gold pack".
        const std::string name = product.id.substr(product.id.starts_with(kStudioPrefix) ? kStudioPrefix.size() : 0);
        FillOrCapitalise(product.defaultDescription.title, WithBlanks(name));
        // Follows the title, because an empty description takes over the title as the line above
        // left it.
        FillOrCapitalise(product.defaultDescription.description, product.defaultDescription.title);
    }
}

}  // namespace IAP1
