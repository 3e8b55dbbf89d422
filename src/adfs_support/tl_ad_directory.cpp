/*
 * Holds one process-wide directory slot; callers get a shared pointer, so a query under way keeps
 * its directory after SetADDirectory replaces it, and installing null brings back the default.
 */
#include "tl_ad_directory.h"

#include "tl_ldap_directory.h"

namespace tolvaren::adfs {

namespace {

std::shared_ptr<ADDirectory> &installedDirectory()
{
    static std::shared_ptr<ADDirectory> directory;
    return directory;
}

} // namespace

std::shared_ptr<ADDirectory> CurrentADDirectory()
{
    const std::shared_ptr<ADDirectory> &directory = installedDirectory();
    return directory ? directory : std::make_shared<LdapDirectory>();
}

void SetADDirectory(std::shared_ptr<ADDirectory> directory)
{
    installedDirectory() = std::move(directory);
}

} // namespace tolvaren::adfs
