// The base of the typed preferences. Each loads its value once, when it is made, and holds it in memory; it is written
// back by SaveChange, which the container calls whenever the game is left.
#pragma once

#include <string>

namespace Quendel {

class QPlayerPref {
public:
    virtual ~QPlayerPref();
    QPlayerPref(const QPlayerPref&) = delete;
    QPlayerPref& operator=(const QPlayerPref&) = delete;

    const std::string& Key() const { return key; }
    // Writes to the preferences without flushing them.
    virtual void SaveChange() = 0;
    // Removes the stored value; the one in memory stays.
    void Delete();

protected:
    explicit QPlayerPref(std::string prefKey);

    void ReportUnreadable() const;

    std::string key;
    bool changed = false;
};

}  // namespace Quendel
