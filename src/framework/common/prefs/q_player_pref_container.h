// Every living typed preference, one for each key. They are saved and flushed when the game is paused or quit.
#pragma once

namespace Quendel {

class QPlayerPref;

namespace QPlayerPrefContainer {

// A preference does both for itself. It takes the place of an earlier one that has the same key.
void Register(QPlayerPref& pref);
void Unregister(const QPlayerPref& pref);

// Both go in the order of registration.
void SaveChanges();
void DeleteAll();

}  // namespace QPlayerPrefContainer
}  // namespace Quendel
