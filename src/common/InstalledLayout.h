#pragma once

#include <QString>

// Where an installed program keeps its files. Installed under a prefix (the program in
// "<prefix>/bin", its shipped data in "<prefix>/share/tickerine"), the program folder is
// not the user's to write: the files the program changes live in per-user folders instead,
// seeded from the shipped data. Run from its own folder (a build or an unpacked copy), the
// program keeps everything beside itself. Only the folder set-up asks these questions.
namespace installed {

// The shipped data folder (trailing separator) when programFolder is the "bin" folder of an
// installed layout; empty when the program runs from a folder that holds its own data.
QString SharedDataFolder(const QString& programFolder);

// $XDG_DATA_HOME/tickerine/ and $XDG_CACHE_HOME/tickerine/ (the usual folders below the
// home folder when the variable is unset or not an absolute path), with trailing separators;
// neither is created here.
QString UserDataFolder();
QString UserCacheFolder();

// Gives the user's data folder what it lacks of the shipped data: copies of the files the
// program changes (the catalogues, the tips file under whichever of its two names the user
// chose) made once, and links to the shipped manual, so that an upgrade reaches it. What
// the user's folder already holds is kept; a copy or link that fails is passed over.
void SeedUserData(const QString& sharedFolder, const QString& userFolder);

} // namespace installed
