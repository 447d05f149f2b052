# Plays the game headless as a player would, race after race, and checks what a player and the
# services would see: every screen in turn, each race handed over, the save written, consent
# asked and the advert lifecycle in the analytics log; a next start on the same save that races
# from home through the level cards, buying at home what it can afford, paid for and kept in the
# save; then a first start where the player
# refuses consent, after which no advert is requested.
#   cmake -DGAME=<motocircuit> -DSAVETOOL=<savetool> -DWORK=<scratch folder> -P flow_smoke.cmake

function(fail what)
    message(FATAL_ERROR "flow_smoke: ${what}")
endfunction()

function(play name consent races)
    set(folder "${WORK}/${name}")
    file(REMOVE_RECURSE "${folder}")
    execute_process(
        COMMAND "${GAME}" --headless --autopilot --races ${races} --consent ${consent} --seed 7
                --seconds 1500 --data-dir "${folder}"
        OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code TIMEOUT 240)
    file(WRITE "${WORK}/${name}.log" "${out}\n--- standard error ---\n${err}")
    if(NOT code EQUAL 0)
        fail("the ${name} run ended with ${code}; see ${WORK}/${name}.log")
    endif()
    set(out "${out}" PARENT_SCOPE)
    set(folder "${folder}" PARENT_SCOPE)
endfunction()

# The screens passed, in order, as one list.
function(screens_of text result)
    string(REGEX MATCHALL "screen: [A-Za-z]+" lines "${text}")
    set(names)
    foreach(line IN LISTS lines)
        string(REPLACE "screen: " "" name "${line}")
        list(APPEND names "${name}")
    endforeach()
    set(${result} "${names}" PARENT_SCOPE)
endfunction()

function(check_save folder)
    foreach(file org.motocircuit.game.gd org.motocircuit.game_event.gd)
        if(NOT EXISTS "${folder}/${file}")
            fail("no save file ${file} in ${folder}")
        endif()
        file(SIZE "${folder}/${file}" size)
        if(size EQUAL 0)
            fail("the save file ${file} is empty")
        endif()
    endforeach()
endfunction()

# The pilot buys an upgrade at home when it can afford one: the upgrade is in the save, and the
# balances it ends with are the saved ones.
function(check_purchases text folder)
    string(REGEX MATCHALL "pilot: bought upgrade [a-z]+ of bike [0-9]+ to level [0-9]+" bought
                 "${text}")
    list(LENGTH bought count)
    if(count EQUAL 0)
        fail("the pilot bought no upgrade at home")
    endif()
    execute_process(COMMAND "${SAVETOOL}" dump "${folder}/org.motocircuit.game.gd"
                    OUTPUT_VARIABLE save RESULT_VARIABLE code)
    if(NOT code EQUAL 0)
        fail("the save could not be read back")
    endif()
    set(stats speed acceleration brake handling)
    foreach(line IN LISTS bought)
        string(REGEX MATCH "upgrade ([a-z]+) of bike ([0-9]+) to level ([0-9]+)" _ "${line}")
        list(FIND stats "${CMAKE_MATCH_1}" stat)
        math(EXPR bike "${CMAKE_MATCH_2} - 1")
        set(level "${CMAKE_MATCH_3}")
        string(JSON saved GET "${save}" PlayerModel carDatas listCar ${bike} listUpgradeItem
               ${stat} level)
        if(saved LESS level)
            fail("${line}, but the save holds level ${saved}")
        endif()
    endforeach()
    if(NOT text MATCHES "pilot: balance coins ([0-9]+) cash ([0-9]+)")
        fail("the pilot printed no balance")
    endif()
    set(coins "${CMAKE_MATCH_1}")
    set(cash "${CMAKE_MATCH_2}")
    string(JSON savedCoins GET "${save}" PlayerModel coinCurrency)
    string(JSON savedCash GET "${save}" PlayerModel cashCurrency)
    if(NOT savedCoins EQUAL coins OR NOT savedCash EQUAL cash)
        fail("balance coins ${coins} cash ${cash}, but the save holds ${savedCoins} and ${savedCash}")
    endif()
endfunction()

# Three races from a first start, pressed as a player would: the first start claims the
# calendar's day and goes straight into the first race; on each result continue shows the rewards and then the continue rule
# goes on, at player level 2 through the map choice, into the next race; after the last one the
# result goes home.
play(accepted accept 3)
screens_of("${out}" seen)
set(race Loading Ingame Complete)
set(expected Splash Loading DailyReward ${race} ${race} ${race} Loading Home)
if(NOT seen STREQUAL expected)
    fail("screens passed: ${seen}; expected: ${expected}")
endif()
foreach(step "pilot: continue\npilot: continue\npopup: SelectMap\npilot: map\nscreen: Loading"
             "pilot: home\nscreen: Loading\nscreen: Home")
    if(NOT out MATCHES "${step}")
        fail("the first run did not go: ${step}")
    endif()
endforeach()
foreach(n 1 2 3)
    if(NOT out MATCHES "Result of race ${n} \\(6 racers\\):\n  your place [1-6]")
        fail("race ${n} did not hand its result over")
    endif()
endforeach()
if(NOT out MATCHES "3 races in")
    fail("the run did not count three races")
endif()
check_save("${folder}")
file(READ "${folder}/analytics.jsonl" analytics)
foreach(event ump_check_again ump_loadshow_success ump_status_Obtained Ad_inters_call
              Ad_inters_call_available Ad_inters_show_Active Ad_inters_show_Success
              Ad_reward_call)
    if(NOT analytics MATCHES "\"event\":\"${event}\"")
        fail("the analytics log has no ${event} event")
    endif()
endforeach()

# The next start on the same save opens on home; the race button, the current mode and the
# last open track's card start the race, and its result goes home again.
execute_process(
    COMMAND "${GAME}" --headless --autopilot --races 1 --consent accept --seed 7 --seconds 1500
            --data-dir "${folder}"
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code TIMEOUT 240)
file(WRITE "${WORK}/again.log" "${out}\n--- standard error ---\n${err}")
if(NOT code EQUAL 0)
    fail("the second start ended with ${code}; see ${WORK}/again.log")
endif()
screens_of("${out}" seen)
set(expected Splash Loading Home SelectLevel Loading Ingame Complete Loading Home)
if(NOT seen STREQUAL expected)
    fail("screens of the second start: ${seen}; expected: ${expected}")
endif()
# A slow bike's level card first suggests an upgrade, which the pilot puts off.
if(NOT out MATCHES "pilot: race\nscreen: SelectLevel\npilot: mode\n(pilot: level\n(popup: UpgradeNow\npilot: upgrade later\n)?)+screen: Loading")
    fail("the second start did not choose its race through the level cards")
endif()
check_purchases("${out}" "${folder}")

# Refused: the consent status is the last word on adverts; nothing is requested after it.
play(refused refuse 1)
if(NOT out MATCHES "Result of race 1 ")
    fail("the race after a refusal did not hand its result over")
endif()
check_save("${folder}")
file(READ "${folder}/analytics.jsonl" analytics)
string(FIND "${analytics}" "\"event\":\"ump_status_Required\"" refusal)
if(refusal EQUAL -1)
    fail("the refused run has no ump_status_Required event")
endif()
string(SUBSTRING "${analytics}" ${refusal} -1 after)
if(after MATCHES "\"event\":\"(Ad_[a-z]+_call)\"")
    fail("an advert was requested after the refusal: ${CMAKE_MATCH_1}")
endif()
