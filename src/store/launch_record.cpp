#include "store/launch_record.h"

#include "platform/error.h"
#include "platform/product.h"

namespace ostralim {
namespace {

const QString ofUser = " WHERE BENUTZER = ? COLLATE LABEL";
/// The launch record is the first row of the user; further rows of the user are left as they are.
const QString firstOfUser = ofUser + " ORDER BY rowid LIMIT 1";

} // namespace

std::optional<LaunchRecord> readLaunchRecord(Database& archive, const QString& user) {
    std::optional<LaunchRecord> record;
    archive.forEachRow("SELECT PROJEKTSPFAD, PROJEKT, BEARBEITER FROM ADMIN" + firstOfUser, {user},
                       [&](const Statement& row) {
                           record = {row.get<QString>(0), row.get<QString>(1), row.get<QString>(2)};
                       });
    return record;
}

void writeLaunchRecord(Database& archive, const QString& user, const LaunchRecord& record) {
    Transaction transaction(archive);
    if (!readLaunchRecord(archive, user))
        archive.execute("INSERT INTO ADMIN (BENUTZER, PROG) VALUES (?, ?)", {user, product::frameProgram});
    archive.execute("UPDATE ADMIN SET PROJEKTSPFAD = ?, PROJEKT = ?, BEARBEITER = ?" + ofUser,
                    {record.PROJEKTSPFAD, record.PROJEKT, record.BEARBEITER, user});
    transaction.commit();
}

void setProgramInControl(Database& archive, const QString& user, const QString& program) {
    if (!readLaunchRecord(archive, user))
        throw Error::about(ErrorNumber::Null, "ADMIN, " + user);
    archive.execute("UPDATE ADMIN SET PROG = ? WHERE rowid = (SELECT rowid FROM ADMIN" + firstOfUser + ')',
                    {program, user});
}

} // namespace ostralim
