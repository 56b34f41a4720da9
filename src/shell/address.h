#pragma once

#include "platform/language.h"
#include "platform/product.h"

namespace ostralim {

/// The maker's address record.
struct clsADRESSE {
    explicit clsADRESSE(Language language)
        : FIRMA1(Wording{"%1 Bodenmechanik", "%1 Soil Mechanics"}.in(language).arg(product::maker)),
          FIRMA2(
              Wording{"Stiftung für geotechnisches Versuchswesen", "Foundation for Geotechnical Testing"}.in(
                  language)),
          PLZ(Wording{"12345 Musterstadt", "D-12345 Musterstadt"}.in(language)), language_(language) {}

    QString townAndStreet() const { return PLZ + ", " + STR; }
    QString chairLine() const {
        return Wording{"Vorsitzender: ", "Head of Found.: "}.in(language_) + VORSITZ;
    }
    QString phoneLine() const { return Wording{"Telefon: ", "Phone: "}.in(language_) + TEL; }

    QString FIRMA1;                         ///< The maker's name.
    QString FIRMA2;                         ///< The host institution.
    QString PLZ;                            ///< Postal code and town.
    QString STR = "Laborweg 1";             ///< Street and number.
    QString VORSITZ = "N. N.";              ///< The chair.
    QString TEL = "+49 30 23125 000";       ///< Telephone.
    QString FAX = "+49 30 23125 001";       ///< Fax.
    QString EMAIL = "brenmark@example.org"; ///< E-mail address.
    QString URL = "brenmark.example.org";   ///< Web address.

private:
    Language language_;
};

} // namespace ostralim
