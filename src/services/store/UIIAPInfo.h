// A row that shows one product's price and buys it straight from the purchase controller.
#pragma once

#include <string>

#include "engine/Vocabulary.h"

class UIIAPInfo : public Component {
public:
    int index = 0;
    Ref<Label> txtPrice;
    std::string id;
    // In dollars; shown while the store has no price.
    float priceDefault = 0;

    void OnClickBuy();

protected:
    void Describe(ClassTable& table) const override;
    void OnEnable() override;
};
