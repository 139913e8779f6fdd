// Keeps the product catalogue that is uploaded to the purchase service.

#include <CLI/CLI.hpp>
#include <iostream>

#include "services/catalogue/ExportIAP.h"

namespace {

// CLI::Range includes both ends, so this price itself is accepted.
constexpr float kHighestPrice = 1'000'000;

// CLI11 binds its options to these fields by reference, so the object must outlive parsing. Fields
// of the subcommands that were not chosen keep the defaults given here.
struct Arguments {
    std::string dataFolder = "Assets";
    std::string list;
    std::string id;
    int type = 0;
    float price = 0;
};

void PrintDraft(IAP1::ExportIAP& tool, const Arguments& arguments) {
    // Load() takes no argument, so the list's text has to be in place first.
    tool.txtIAP = IAP1::ExportIAP::ReadText(arguments.list);
    tool.Load();
    tool.SetTittle();
    tool.OnValidate();
    std::cout << ToJson(tool.dataIap) << '\n';
}

void Add(IAP1::ExportIAP& tool, const Arguments& arguments) {
    // On the first add there is no working copy to read. Later runs load it before adding, so that
    // Export2() writes the earlier products together with the new one.
    if (std::filesystem::exists(tool.WorkingCopyPath())) tool.Load2();
    tool.AddProduct(arguments.id, arguments.type, arguments.price);
    // Tidying is left to the export: a second pass would capitalise the titles that the first filled in.
    tool.Export2();
}

// Unlike Add, this has no check for a missing working copy. Tidying comes between loading and
// writing so that the exported catalogue includes its changes.
void Export(IAP1::ExportIAP& tool) {
    tool.Load2();
    tool.OnValidate();
    tool.Export();
}

}  // namespace

int main(int argc, char** argv) {
    Arguments arguments;
    CLI::App app("Keeps the product catalogue of the purchase service.");
    app.require_subcommand(1);
    // Without fallthrough, this option must come before the subcommand, as in "--assets Folder
    // export".
    app.add_option("--assets", arguments.dataFolder, "The designers' folder")->capture_default_str();

    CLI::App* draft =
        app.add_subcommand("draft", "Print a catalogue made from a product list, to start a working copy");
    draft->add_option("list", arguments.list, R"(A file like {"listIAP":[{"id":"gold_pack","type":0}]})")->required();

    CLI::App* add = app.add_subcommand("add", "Add a product to the working copy, Resources/Txt.json");
    add->add_option("id", arguments.id)->required();
    add->add_option("type", arguments.type, "0 consumable, 1 non-consumable, 2 subscription")
        ->required()
        ->check(CLI::Range(0, 2));
    add->add_option("price", arguments.price, "In dollars")->required()->check(CLI::Range(0.0f, kHighestPrice));

    app.add_subcommand("export", "Tidy the working copy and write it to Resources/IAPProductCatalog.json");
    // Returns from main on a parsing error or --help, before any tool is constructed.
    CLI11_PARSE(app, argc, argv);

    try {
        // std::clog goes to standard error, which keeps log text out of the JSON that draft prints
        // to standard output.
        IAP1::ExportIAP tool(arguments.dataFolder, std::clog);
        if (draft->parsed()) {
            PrintDraft(tool, arguments);
        } else if (add->parsed()) {
            Add(tool, arguments);
        } else {
            Export(tool);
        }
    } catch (const std::exception& error) {
        std::cerr << "catalogue: " << error.what() << '\n';
        return 1;
    }
}
