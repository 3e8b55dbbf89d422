#include "tl_ad_directory.h"


namespace tolvaren::adfs {

namespace {

// A workstation outside any directory: the root object never opens.
class NoDirectory : public ADDirectory
{
public:
    long OpenRootDse() override { return kNoDirectory; }
    void CloseRootDse() override {}
    bool ReadDefaultNamingContext(QString *) override { return false; }
    long ComputerName(QString *) override { return kNoDirectory; }
    long UserName(QString *) override { return kNoDirectory; }
    long OpenSearch(const QString &, std::unique_ptr<ADSearch> *) override { return kNoDirectory; }
    QString LastError() const override { return QStringLiteral("no directory is configured"); }

private:
    // The code a domain-less workstation gets for the root object.
    static constexpr long kNoDirectory = 0x8007054BL;
};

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
        directory = std::make_unique<NoDirectory>();
    return *directory;
}

void SetADDirectory(std::unique_ptr<ADDirectory> directory)
{
    installedDirectory() = std::move(directory);
}

} // namespace tolvaren::adfs
