/*
 * Finds a package's neighbours by its `index`, which must be set beforehand.
 */
#include "data/levels/PackageInfo.h"

#include "data/DataContainer.h"

namespace {

Data::PackagePtr PackageAt(int position) {
    const auto tree = Root::Data();
    // The tree is tested first, so the answer is also null while none is held.
    return tree && position >= 0 && position < std::ssize(tree->packages) ? tree->packages[position] : nullptr;
}

}  // namespace

Data::PackagePtr PackageInfo::NextPackage(const Data::Package& package) {
    return PackageAt(package.index + 1);
}

Data::PackagePtr PackageInfo::PrevPackage(const Data::Package& package) {
    return PackageAt(package.index - 1);
}
