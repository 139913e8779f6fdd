#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>

#include "services/catalogue/ProductCatalogue.h"

namespace IAP1 {

// The developers' tool that keeps the purchase service's product catalogue. `tools/catalogue` is its command line;
// the game never runs it. Operations throw when a file cannot be read, parsed or written.
class ExportIAP {
public:
    // The first of the tools that are alive.
    static inline ExportIAP* Ins = nullptr;

    std::string txtIAP;      // An `IAPInfos` text.
    RootObject dataIap;      // The draft built from `txtIAP`.
    RootObject dataIapReal;  // The working copy, which is what gets exported.

    ExportIAP(std::filesystem::path dataFolder, std::ostream& log);
    ExportIAP(const ExportIAP&) = delete;
    ExportIAP& operator=(const ExportIAP&) = delete;
    ~ExportIAP();

    std::filesystem::path WorkingCopyPath() const { return dataFolder / "Resources/Txt.json"; }
    std::filesystem::path CataloguePath() const { return dataFolder / "Resources/IAPProductCatalog.json"; }

    void Load();           // Builds the draft from `txtIAP`.
    void Load2();          // Reads the working copy.
    void Export() const;   // Writes the catalogue.
    void Export2() const;  // Writes the working copy.

    // Does nothing when the working copy already has a product of this id.
    void AddProduct(const std::string& id, int type, float price);

    // Names every product of the draft after its id.
    void SetTittle();

    // Tidies the prices, titles and descriptions of both catalogues; for after every change.
    void OnValidate();

    static std::string ReadText(const std::filesystem::path& path);

private:
    std::filesystem::path dataFolder;
    std::ostream& log;
};

}  // namespace IAP1
