#include "tl_ad_directory.h"

#include "tl_ldap_directory.h"

namespace tolvaren::adfs {

namespace {

std::unique_ptr<ADDirectory> &installedDirectory()
{
    static std::unique_ptr<ADDirectory> directory;
    return directory;
}

} // namespace

ADDirectory &CurrentADDirectory()
{
    std::unique_ptr<ADDirectory> &directory = installedDirectory();
    if (!directory)
        directory = std::make_unique<LdapDirectory>();
    return *directory;
}

void SetADDirectory(std::unique_ptr<ADDirectory> directory)
{
    installedDirectory() = std::move(directory);
}

} // namespace tolvaren::adfs
