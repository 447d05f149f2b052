# Starts the headless game on a damaged copy of the content, once per row below, with the data
# folder of an earlier sound run: each run must stop with the content exit status, name the
# damaged file, and leave both save files byte for byte as they were.
#   cmake -DGAME=<motocircuit> -DCONTENT=<content folder> -DWORK=<scratch folder> -P damaged_content_probe.cmake

function(fail what)
    message(FATAL_ERROR "damaged_content_probe: ${what}")
endfunction()

set(saves org.motocircuit.game.gd org.motocircuit.game_event.gd)
set(data "${WORK}/data")
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

function(run name content code)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env "MOTOCIRCUIT_CONTENT_DIR=${content}"
                "${GAME}" --headless --autopilot --races 1 --seed 7 --seconds 600 --data-dir "${data}"
        OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 120)
    file(WRITE "${WORK}/${name}.log" "${out}\n--- standard error ---\n${err}")
    if(NOT rc STREQUAL "${code}")
        fail("the ${name} run ended with ${rc}, not ${code}; see ${WORK}/${name}.log")
    endif()
    set(err "${err}" PARENT_SCOPE)
endfunction()

function(hashes result)
    set(list)
    foreach(save IN LISTS saves)
        if(NOT EXISTS "${data}/${save}")
            fail("no save file ${save}")
        endif()
        file(SHA256 "${data}/${save}" hash)
        list(APPEND list "${hash}")
    endforeach()
    set(${result} "${list}" PARENT_SCOPE)
endfunction()

# The player's progress, made on sound content.
run(sound "${CONTENT}" 0)
hashes(before)

# name; file under content/; the damage (replace TEXT WITH, empty-mode N -, or no-content for a
# missing content folder); what standard error must name.
set(rows
    "overflow|bikes/1.json|replace|\"mass\": 140.0|\"mass\": 1e999|bikes/1.json"
    "wrong-type|tables/languages.json|replace|\"ID\": 0|\"ID\": \"x\"|tables/languages.json: listLanguage[0].ID"
    "empty-mode|tables/levels.json|empty-mode|2|-|tables/levels.json: listMode[2].listLevel"
    "no-content|-|no-content|-|-|input/bindings.json: missing")
foreach(row IN LISTS rows)
    string(REPLACE "|" ";" fields "${row}")
    list(GET fields 0 name)
    list(GET fields 1 damaged)
    list(GET fields 2 how)
    list(GET fields 3 what)
    list(GET fields 4 with)
    list(GET fields 5 named)
    set(content "${WORK}/content-${name}")
    if(NOT how STREQUAL "no-content")
        file(COPY "${CONTENT}/" DESTINATION "${content}")
        file(READ "${content}/${damaged}" text)
    endif()
    if(how STREQUAL "no-content")
        # The folder itself is gone.
    elseif(how STREQUAL "replace")
        string(FIND "${text}" "${what}" at)
        if(at EQUAL -1)
            fail("${damaged} has no ${what} to damage")
        endif()
        string(REPLACE "${what}" "${with}" text "${text}")
    else()
        string(JSON text SET "${text}" listMode ${what} listLevel "[]")
    endif()
    if(NOT how STREQUAL "no-content")
        file(WRITE "${content}/${damaged}" "${text}")
    endif()

    run(${name} "${content}" 3)
    string(FIND "${err}" "${named}" found)
    if(found EQUAL -1)
        fail("the ${name} run did not name ${named}; see ${WORK}/${name}.log")
    endif()
    hashes(after)
    if(NOT after STREQUAL before)
        fail("the ${name} run changed the save files")
    endif()
    file(REMOVE_RECURSE "${content}")
endforeach()
