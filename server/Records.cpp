/*
 * Lists the members of the server's plain structs for Boost.Describe, then names the three
 * outermost records in JSON_RECORD. A member added to one of these structs must be added to its
 * list too, since code that walks the description sees only what is listed.
 */
#include "client/Scripts/Data/Model/JsonCodec.h"
#include "server/Account.h"
#include "server/Economy.h"
#include "server/SettingsFile.h"

namespace server {

// The descriptions must stand in the namespace of the types they describe. The empty second
// argument says that the struct has no base classes.
BOOST_DESCRIBE_STRUCT(Reward, (), (type, count))
BOOST_DESCRIBE_STRUCT(StageEconomy, (),
                      (maxScore, maxSeconds, maxCubes, maxItems, clearCubeFactor, clearExp, clearExpPerStage,
                       expPerMonster, expPerBoss, scorePerExp, videoCubeFactor, videoCandyFactor))
BOOST_DESCRIBE_STRUCT(VideoOffer, (), (placement, reward))
BOOST_DESCRIBE_STRUCT(BoxOdds, (), (type, weight, amount))
BOOST_DESCRIBE_STRUCT(StarItem, (), (type, stars, secondsEach, burst, perPet))
BOOST_DESCRIBE_STRUCT(LetterOffer, (), (type, reward, days))
BOOST_DESCRIBE_STRUCT(Economy, (),
                      (stage, calendar, videosPerDay, videos, boxOdds, starItems, welcomeLetter, daysBetweenRenames,
                       forbiddenWords))

BOOST_DESCRIBE_STRUCT(UnpaidRun, (), (cubes, candy))
BOOST_DESCRIBE_STRUCT(StarAllowance, (), (no, used, stamp))
BOOST_DESCRIBE_STRUCT(Account, (),
                      (id, name, provider, loginType, tokenHash, banned, renamedAt, data, letters, unpaidRun,
                       videosWatched, videosStamp, starAllowances))

BOOST_DESCRIBE_STRUCT(SettingsFile, (), (ClientKey, Maintenance, RequiredVersion, UtcOffsetMinutes, CountryCode))

}  // namespace server

// These stand outside the namespace, hence the qualified names.
JSON_RECORD(server::Economy)
JSON_RECORD(server::Account)
JSON_RECORD(server::SettingsFile)
