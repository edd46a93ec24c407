# Starts the game headless on a fresh data directory, waits for the game scene and for its first
# save point to write the records, kills it at a random moment after (no chance to save on the way
# out) and starts it again on what it left. Every record left behind must be whole JSON, and the
# second run must go on from it: nothing saved before the kill is lost. The files are looked at as
# the second start finds them once it has replayed the save journal (a kill can strike while a
# file is being rewritten in place; the journal holds its new contents).
#   cmake -DTOBRINS=<game> -DREPLAY=<journal replay> -DDATA=<fresh data directory> -DCONTENT=<content pack>
#         [-DSEED=<number>] [-DMAX_DELAY_MS=<ms, default 1500>] -P KillAfterSaveSmoke.cmake
# Needs a POSIX shell with sleep and kill; the seed is printed so a failure can be replayed.
foreach(variable TOBRINS REPLAY DATA CONTENT)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "${variable} is not set")
  endif()
endforeach()
if(NOT DEFINED SEED)
  string(TIMESTAMP SEED "%s")
endif()
if(NOT DEFINED MAX_DELAY_MS)
  set(MAX_DELAY_MS 1500)
endif()

string(RANDOM LENGTH 6 ALPHABET 0123456789 RANDOM_SEED ${SEED} digits)
# Without leading zeros, which math() would not take as decimal.
string(REGEX REPLACE "^0+" "" digits "${digits}")
if(digits STREQUAL "")
  set(digits 0)
endif()
math(EXPR delay_ms "${digits} % (${MAX_DELAY_MS} + 1)")
math(EXPR delay_whole "${delay_ms} / 1000")
math(EXPR delay_part "${delay_ms} % 1000")
string(LENGTH "${delay_part}" part_length)
if(part_length EQUAL 1)
  set(delay_part "00${delay_part}")
elseif(part_length EQUAL 2)
  set(delay_part "0${delay_part}")
endif()
message(STATUS "Seed ${SEED}: the first run is killed ${delay_ms} ms after its first save point")

file(REMOVE_RECURSE "${DATA}")
file(MAKE_DIRECTORY "${DATA}")
set(snapshot "${DATA}-killed")
file(REMOVE_RECURSE "${snapshot}")
set(log "${DATA}-run1.log")
file(REMOVE "${log}")

# The game runs long enough to be killed, never to end by itself.
set(script [=[
"$1" --headless --seconds 100000 --data-dir "$2" --content "$3" >"$4" 2>&1 &
pid=$!
waited=0
until grep -q "The game scene is ready" "$4"; do
  if ! kill -0 "$pid" 2>/dev/null || [ "$waited" -ge 1200 ]; then
    kill -KILL "$pid" 2>/dev/null
    echo "the game scene never became ready"
    exit 2
  fi
  sleep 0.1
  waited=$((waited + 1))
done
# The first save point after the level load writes the cleared first-start mark.
waited=0
until grep -q '"IsFirstEnter":false' "$2/firstEnter.json" 2>/dev/null; do
  if ! kill -0 "$pid" 2>/dev/null || [ "$waited" -ge 600 ]; then
    kill -KILL "$pid" 2>/dev/null
    echo "no save point wrote the records after the game scene was ready"
    exit 3
  fi
  sleep 0.1
  waited=$((waited + 1))
done
sleep "$5"
kill -KILL "$pid"
wait "$pid"
exit 0
]=])
execute_process(
  COMMAND sh -c "${script}" kill-after-save "${TOBRINS}" "${DATA}" "${CONTENT}" "${log}"
          "${delay_whole}.${delay_part}"
  RESULT_VARIABLE code
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output
  TIMEOUT 240)
# The end of the first run's log, enough to see where it stood.
set(run1 "")
if(EXISTS "${log}")
  file(READ "${log}" run1)
  string(LENGTH "${run1}" run1_length)
  if(run1_length GREATER 4000)
    math(EXPR run1_start "${run1_length} - 4000")
    string(SUBSTRING "${run1}" ${run1_start} -1 run1)
  endif()
endif()
if(NOT code EQUAL 0)
  message(FATAL_ERROR "The first run did not get to the kill (${code}): ${output}\n${run1}")
endif()

# What the kill left, before the second run touches it.
file(COPY "${DATA}/" DESTINATION "${snapshot}")
execute_process(
  COMMAND "${REPLAY}" "${snapshot}"
  RESULT_VARIABLE code
  OUTPUT_VARIABLE replayed
  ERROR_VARIABLE replayed
  TIMEOUT 60)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "The journal the kill left could not be replayed (${code}): ${replayed}")
endif()
message(STATUS "${replayed}")

function(read_json result directory file)
  if(NOT EXISTS "${directory}/${file}")
    message(FATAL_ERROR "${file} was not saved before the kill (seed ${SEED})")
  endif()
  file(READ "${directory}/${file}" text)
  string(JSON type ERROR_VARIABLE error TYPE "${text}")
  if(error)
    message(FATAL_ERROR "${file} is no whole JSON document after the kill (seed ${SEED}): ${error}\n${text}")
  endif()
  set(${result} "${text}" PARENT_SCOPE)
endfunction()

# Every record the kill left is whole.
file(GLOB_RECURSE left RELATIVE "${snapshot}" "${snapshot}/*.json")
foreach(file IN LISTS left)
  read_json(ignored "${snapshot}" "${file}")
endforeach()

read_json(killedStatistics "${snapshot}" "statistics.json")
string(JSON killedLogins GET "${killedStatistics}" LoginCount)
string(JSON killedPlayTime GET "${killedStatistics}" TotalTimeInGame)
read_json(killedPersistent "${snapshot}" "Main/persistent.json")
string(JSON killedLevel GET "${killedPersistent}" Level)
string(JSON killedVisit GET "${killedPersistent}" LastVisitTimeUtc)
read_json(killedLevelFile "${snapshot}" "Main/level.json")
string(JSON killedWorkers LENGTH "${killedLevelFile}" Workers "$values")
if(killedWorkers LESS 1)
  message(FATAL_ERROR "The level saved before the kill holds no tobrin (seed ${SEED})")
endif()
read_json(killedFirstEnter "${snapshot}" "firstEnter.json")
string(JSON killedRegistration GET "${killedFirstEnter}" RegistrationDate)

execute_process(
  COMMAND "${TOBRINS}" --headless --seconds 30 --data-dir "${DATA}" --content "${CONTENT}"
  RESULT_VARIABLE code
  OUTPUT_VARIABLE run2
  ERROR_VARIABLE run2
  TIMEOUT 120)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "The run after the kill exited with ${code} (seed ${SEED}):\n${run2}")
endif()
if(NOT run2 MATCHES "The game scene is ready")
  message(FATAL_ERROR "The run after the kill never reached the game scene (seed ${SEED}):\n${run2}")
endif()

read_json(statistics "${DATA}" "statistics.json")
string(JSON logins GET "${statistics}" LoginCount)
math(EXPR expectedLogins "${killedLogins} + 1")
if(NOT logins EQUAL expectedLogins)
  message(FATAL_ERROR "The login count went from ${killedLogins} to ${logins} (seed ${SEED})")
endif()
string(JSON playTime GET "${statistics}" TotalTimeInGame)
if(playTime LESS killedPlayTime)
  message(FATAL_ERROR "The play time went back from ${killedPlayTime} to ${playTime} (seed ${SEED})")
endif()

read_json(persistent "${DATA}" "Main/persistent.json")
string(JSON level GET "${persistent}" Level)
if(level LESS killedLevel)
  message(FATAL_ERROR "The player's level went back from ${killedLevel} to ${level} (seed ${SEED})")
endif()
string(JSON visit GET "${persistent}" LastVisitTimeUtc)
if(visit LESS killedVisit)
  message(FATAL_ERROR "The last visit went back from ${killedVisit} to ${visit} (seed ${SEED})")
endif()

read_json(levelFile "${DATA}" "Main/level.json")
string(JSON workers LENGTH "${levelFile}" Workers "$values")
if(workers LESS 1)
  message(FATAL_ERROR "The level after the kill holds no tobrin (seed ${SEED})")
endif()

read_json(firstEnter "${DATA}" "firstEnter.json")
string(JSON registration GET "${firstEnter}" RegistrationDate)
if(NOT registration STREQUAL killedRegistration)
  message(FATAL_ERROR "The registration date changed from ${killedRegistration} to ${registration} (seed ${SEED})")
endif()
string(JSON isFirstEnter GET "${firstEnter}" IsFirstEnter)
if(isFirstEnter)
  message(FATAL_ERROR "The run after the kill took itself for the first start (seed ${SEED})")
endif()

file(REMOVE_RECURSE "${snapshot}")
file(REMOVE "${log}")
