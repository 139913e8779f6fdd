#pragma once

#include "data/levels/Package.h"

// Steps through the packages of the held tree. Null beyond either end.
class PackageInfo {
public:
    static Data::PackagePtr NextPackage(const Data::Package& package);
    static Data::PackagePtr PrevPackage(const Data::Package& package);
};
