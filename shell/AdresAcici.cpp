/*
 * Passes an address to the system's browser and, when that fails, logs it and shows a hint;
 * AdresAcilamadiBildir also serves callers that tried the hand-over themselves.
 */
#include "shell/AdresAcici.h"

#include "shell/ShellLog.h"
#include "ui/controls/PlatformServices.h"
#include "ui/dialogs/DmMyDialog.h"

namespace {

constexpr int kAdresUyariKatmani = 10;
constexpr int kAdresUyariSuresi = 5000;

} // namespace

void AdresAcilamadiBildir(TDmMyDialog *dialog)
{
    qCWarning(lcShell) << "an address could not be handed to the system's browser; the user is told";
    // With a null dialog the log line is the only sign.
    if (dialog)
        dialog->MyShowHint(AdresAcilamadiMetni(), kAdresUyariSuresi, ztZemineTiklanincaBeniYokEt, kAdresUyariKatmani);
}

bool AdresiAc(TDmMyDialog *dialog, const QString &adres)
{
    if (OpenUrlInBrowser(adres))
        return true;
    AdresAcilamadiBildir(dialog);
    return false;
}
