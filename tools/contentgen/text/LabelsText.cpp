/*
 * Holds the English texts of the game as a table of id and text pairs, built once and handed out
 * by reference. Each text keeps to what labelsProblems accepts: Latin-1 characters only, and line
 * feeds as the only control character, which the potion verses use to break their lines. Every id
 * in the table appears once; a repeat would come back from labelsProblems as "given twice". The
 * grouping comments inside the table only sort the entries for the reader; the order of the
 * entries is the order handed to callers.
 */
#include "tools/contentgen/text/LabelsText.h"

// No text contains a percent sign: dialog and goal texts go through printf-style
// formatting, where a stray one would eat an argument.
const std::vector<LabelText>& englishLabels() {
    // A function-local static, so the table is built on the first call only and lasts until the
    // program ends; because every id and text is a string literal, the pointers callers keep stay
    // valid as well. Long texts are split over lines as adjacent literals, which the compiler
    // joins with nothing in between, so the space at the end of a piece (as in "a wet " "hat") is
    // what keeps the words apart.
    static const std::vector<LabelText> labels = {
        // Main menu
        {"LABEL_PLAY", "Play"},
        {"LABEL_PLAYER_PROFILE", "Profiles"},
        {"LABEL_STORY_SO_FAR", "The Story So Far"},
        {"LABEL_OPTIONS", "Options"},
        {"LABEL_PUZZLES", "Puzzles"},
        {"LABEL_EXIT_GAME", "Quit Game"},
        {"LABEL_WELCOME_INSPECTOR", "Good evening, Inspector"},
        {"MESSAGE_RESUME", "Shall we pick up the case where you left it?"},
        {"MESSAGE_RESTART", "Begin the case again from the very first clue? The progress of this detective will be lost."},
        {"MESSAGE_QUIT", "Put the case files away and leave the harbour for now?"},
        // Answers and common buttons
        {"LABEL_YES", "Yes"},
        {"LABEL_NO", "No"},
        {"LABEL_OK", "OK"},
        {"LABEL_CANCEL", "Cancel"},
        {"LABEL_CONTINUE", "Continue"},
        {"LABEL_MAIN_MENU", "Main Menu"},
        {"LABEL_NEXT", "Next"},
        {"LABEL_PREVIOUS", "Previous"},
        // Player profiles
        {"LABEL_CREATE", "New"},
        {"LABEL_RENAME", "Rename"},
        {"LABEL_DELETE", "Delete"},
        {"ENTER_YOUR_NAME", "Enter your name, Inspector"},
        {"MESSAGE_DELETE_PROFILE", "Strike this detective from the register? Every clue they have gathered will be lost."},
        {"MESSAGE_NAME_IN_USE", "A detective of that name is already on the register. Please choose another."},
        // Options and pause
        {"LABEL_CREDITS", "Credits"},
        {"LABEL_FULL_SCREEN", "Full screen"},
        {"LABEL_HARDWARE_CURSOR", "System cursor"},
        {"LABEL_MUSIC", "Music"},
        {"LABEL_SOUND", "Sound"},
        {"LABEL_VERSION", "Version 1.0"},
        {"LABEL_PAUSE", "Paused"},
        // Hidden-object scenes
        {"LABEL_MENU", "Menu"},
        {"LABEL_HINT", "Hint"},
        {"LABEL_JOURNAL", "Journal"},
        {"TUTORIAL_20SEC_IDLE",
         "Stuck, Inspector? Press the Hint button and the magnifier will show you where one of the objects hides."},
        {"TUTORIAL_HINT",
         "That little glint is a spare hint. Find it and click it to add one more hint to your stock."},
        // Journal and puzzles menu
        {"LABEL_NEXT_CHAPTER", "Next chapter"},
        {"LABEL_PREV_CHAPTER", "Previous chapter"},
        {"MSG_CHAPTER", "Chapter"},
        {"MSG_MAIN_MENU", "Main Menu"},
        // Puzzle frame
        {"MSG_MG_RESTART", "Restart"},
        {"MSG_MG_CANCEL", "Back"},
        {"MSG_MG_SKIP", "Skip"},
        {"MINIGAME_WON", "Splendid work! The puzzle is solved."},
        {"MSG_POWDER_FIRST", "Dust the surface with powder first, so the prints can be seen."},
        {"MSG_INCORRECT", "No, that print does not match. Look again, closely."},
        // Places on the town map
        {"MSG_DOCKS", "The Docks"},
        {"MSG_PUB", "The Lantern & Anchor"},
        {"MSG_SHORELINE", "The Shoreline"},
        {"MSG_HARDWARE_STORE", "Ironmonger's"},
        {"MSG_DRUGSTORE", "Apothecary"},
        {"MSG_POST_OFFICE", "Post Office"},
        {"MSG_CORVANES_HOUSE", "Corvane's House"},
        // Recipe book of the potion puzzles: the measures are the solution.
        {"POTIONS_V1", "Of rose one drop,\nof fen-weed three,\nthen five of blue\nfrom the cold grey sea.\nStir once, and see."},
        {"POTIONS_V2", "Three of the ember,\nfour of the leaf,\ntwo of the tide\nto steady grief.\nThen open the jar\nand let the petals fall."},
        // Intro
        {"INTRO_TEXT_1",
         "Autumn fog lies thick over the harbour. A shipping clerk has vanished from the quay, leaving only a wet "
         "hat and an unsigned letter."},
        {"INTRO_TEXT_2",
         "Corvane, who notices everything, and Vosk, who forgets nothing, are asked to look into the matter "
         "quietly."},
        {"INTRO_TEXT_3", "Every object tells a story, Inspector. Look closely, and the harbour will give up its secrets."},
        // Puzzle instructions, by the chapter and number of the puzzle
        {"MINIGAME_TUTORIAL_1_1",
         "Turn the cards over two at a time and find the matching pairs. A matched pair is cleared from the table."},
        {"MINIGAME_TUTORIAL_1_2",
         "Study the fingerprints closely and put the cards in order, so each print matches the one found at the "
         "scene."},
        {"MINIGAME_TUTORIAL_1_3", "The letter was torn to scraps. Drag each scrap to its place to read it again."},
        {"MINIGAME_TUTORIAL_1_4", "Dress the figure just as the witness described. Choose one piece from each drawer."},
        {"MINIGAME_TUTORIAL_1_5",
         "Mix the remedy the recipe book describes. Each press on a bottle pours one measure into the flask. Match "
         "the colour in the round glass."},
        {"MINIGAME_TUTORIAL_2_1",
         "Follow the trail: turn the pieces with the arrows, or join the points on the map, until the route is "
         "whole."},
        {"MINIGAME_TUTORIAL_2_2", "Move and turn the pieces of chain with the arrows until every link joins the next."},
        {"MINIGAME_TUTORIAL_2_3", "Find the matching pairs among the face-down cards. Turn two cards at a time."},
        {"MINIGAME_TUTORIAL_2_5",
         "Dust the surface with powder to bring out the prints, then choose the matching print with the arrows and "
         "press Check."},
        {"MINIGAME_TUTORIAL_3_1", "Turn the parts of the picture with the arrows until the whole scene is restored."},
        {"MINIGAME_TUTORIAL_3_2", "Drag the pieces of the torn photograph back to their places."},
        {"MINIGAME_TUTORIAL_3_3", "Develop the photograph: pass over the plate to bring the picture out of the dark."},
        {"MINIGAME_TUTORIAL_3_4", "Turn the mirrors to guide the lamp's beam into the lens."},
        {"MINIGAME_TUTORIAL_4_1", "Compare the two pictures and click each of the ten differences."},
        {"MINIGAME_TUTORIAL_4_2", "Turn the cylinders of the music box until its tune plays true."},
        {"MINIGAME_TUTORIAL_4_3", "Set each figure on its mark, just where the witnesses say they stood."},
        {"MINIGAME_TUTORIAL_4_4",
         "Dust the surface with powder to reveal the prints, then pick the matching print with the arrows and press "
         "Check."},
        {"MINIGAME_TUTORIAL_5_1", "Find the ten differences between the two fingerprints."},
        {"MINIGAME_TUTORIAL_5_2", "Match all ten pairs of cards. Remember where each picture lies."},
        {"MINIGAME_TUTORIAL_5_3", "Guide the light once more: turn the mirrors until the beam reaches the lens."},
        {"MINIGAME_TUTORIAL_5_4", "Piece the torn letter together by dragging the scraps into place."},
        {"MINIGAME_TUTORIAL_6_1", "Someone tore this page in a hurry. Drag the pieces back where they belong."},
        {"MINIGAME_TUTORIAL_6_2", "Move the parts of the print with the arrows until each one sits in its brackets."},
        {"MINIGAME_TUTORIAL_6_3", "Join the matching points of the two portraits, from the first point to the last."},
        {"MINIGAME_TUTORIAL_6_4",
         "Mix the colour the recipe asks for, then open the jar and add the petals."},
        {"MINIGAME_TUTORIAL_6_5",
         "Open the lock: take out the screws, then turn the wheels and cogs until the latch slides free."},
    };
    // The same object on every call, so two calls give references to one table.
    return labels;
}
