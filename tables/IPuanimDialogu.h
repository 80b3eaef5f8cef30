#pragma once

// The statistics dialog of the user's own nick as the offline table shows it ("Puanım"): the
// room's statistics dialog in its offline form (the session's own-user fields: the nick, the
// points and the games played, won and left, without extra points or profile button). The room
// library, above this one, builds that dialog; the shell hands its maker to the offline table
// through IAltYapiKabuk::PuanimDialogu. With none (a program without the room library, such as
// the tables library's own tests) the table shows no statistics and says so in the log. Main
// thread only.

class IAltYapiKabuk;
class QWidget;
class TDMBaglantiIsleri;

class IPuanimDialogu
{
public:
    virtual ~IPuanimDialogu() = default;
    // The dialog for the session's own nick, ready to be hosted by the shell's dialog module on
    // layer 1 at its own size; the dialog module owns it once shown.
    virtual QWidget *OfflinePuanimDialogu(IAltYapiKabuk &kabuk, TDMBaglantiIsleri &oturum) = 0;
};
