#include "challenge/challenge_texts.h"

#include "tools/user_language.h"

namespace slovar::challenge {
namespace {

// 1, 21, 31 ...: the first form; 2-4, 22-24 ...: the second; the rest, 11 to 14 among them: the third.
std::size_t RussianPluralForm(std::size_t number) {
  const std::size_t last_two = number % 100, last = number % 10;
  if (last_two >= 11 && last_two <= 14) return 2;
  if (last == 1) return 0;
  if (last >= 2 && last <= 4) return 1;
  return 2;
}

std::size_t EnglishPluralForm(std::size_t number) { return number == 1 ? 0 : 1; }

constexpr Texts kRussian = {
    .prompt = "слово> ",
    .found = "+%1",
    .already_found = "уже найдено",
    .not_in_dictionary = "нет в словаре",
    .not_from_these_letters = "не из этих букв",
    .too_short = "короче четырёх букв",
    .ranks = {"Новичок", "Ученик", "Любитель", "Знаток", "Мастер", "Гений"},
    .new_rank = "Новое звание: %1",
    .status = "найдено %1 из %2   очки %3 из %4   %5",
    .commands = "? подсказка   ! сдаться и увидеть все слова   пустая строка: сохранить и выйти",
    .letters = {"%1 буква", "%1 буквы", "%1 букв"},
    .plural_form = RussianPluralForm,
    .hint_heading = "Осталось найти:",
    .hint_line = "%1: %2, первые буквы: %3",
    .every_word_heading = "Все слова (+ найденные):",
    .saved = "Сохранено: ",
    .usage =
        "Использование: slovar-challenge [--date ГГГГ-ММ-ДД] [СЛОВО]\n"
        "                slovar-challenge --help | --version\n",
    .help =
        "Игра \"Слова из слова\" над словарём текущей папки: найдите как можно больше\n"
        "слов из 4 и более букв, составленных из букв базового слова (каждая буква\n"
        "не больше раз, чем в нём; е и ё - одна буква).\n"
        "\n"
        "Базовое слово - СЛОВО, а без него слово дня: слово словаря из 8-14 букв,\n"
        "в котором от 30 до 400 слов, одно для всех в этот день с этим словарём.\n"
        "Слово, в котором меньше 10 слов, не берётся.\n"
        "\n"
        "Очки: слово из 4 букв - 1, длиннее - по очку за букву, слово из всех букв\n"
        "базового - ещё 10. Звания по доле от наибольшего счёта:\n"
        "  %1.\n"
        "\n"
        "Ответ на слово: +ОЧКИ, \"уже найдено\", \"нет в словаре\", \"не из этих букв\"\n"
        "или \"короче четырёх букв\". ? - подсказка: сколько слов каждой длины\n"
        "осталось и их первые буквы. ! - сдаться: все слова, найденные отмечены.\n"
        "Пустая строка, Ctrl-D или Ctrl-C сохраняют игру и выходят.\n"
        "\n"
        "Найденные слова хранятся в ${XDG_DATA_HOME:-~/.local/share}/slovar/challenge/\n"
        "после каждого слова; та же игра продолжается, когда слово играют снова.\n"
        "\n"
        "Параметры:\n"
        "  --date ГГГГ-ММ-ДД  слово дня другого дня\n"
        "  -h, --help         показать эту справку и выйти\n"
        "  --version          показать версию и выйти\n"
        "\n"
        "Код выхода: 0 - игра окончена, 1 - ошибка, 2 - неверная командная строка.\n",
    .try_help = "Подробнее: slovar-challenge --help",
    .unknown_option = "неизвестный параметр %1",
    .bad_date = "дата %1 не в виде ГГГГ-ММ-ДД",
    .second_word = "второе слово %1: базовое слово одно",
    .too_long = "слово %1 длиннее %2 букв",
    .too_few_words = "в слове %1 слов для поиска %2, а нужно не меньше %3; возьмите другое",
    .no_word_of_the_day = "в этом словаре нет слова дня на %1; назовите слово сами",
    .set_aside = "файл игры %1 не читается (%3); он отложен как %2, игра начата заново",
    .cannot_keep = "игру не сохранить: %1",
    .dictionary_error = "словарь не читается: %1",
};

constexpr Texts kEnglish = {
    .prompt = "word> ",
    .found = "+%1",
    .already_found = "already found",
    .not_in_dictionary = "not in the dictionary",
    .not_from_these_letters = "not from these letters",
    .too_short = "shorter than four letters",
    .ranks = {"Novice", "Apprentice", "Amateur", "Expert", "Master", "Genius"},
    .new_rank = "New rank: %1",
    .status = "found %1 of %2   points %3 of %4   %5",
    .commands = "? a hint   ! give up and see every word   an empty line: save and leave",
    .letters = {"%1 letter", "%1 letters", "%1 letters"},
    .plural_form = EnglishPluralForm,
    .hint_heading = "Still to find:",
    .hint_line = "%1: %2, first letters: %3",
    .every_word_heading = "Every word (+ found):",
    .saved = "Saved: ",
    .usage =
        "Usage: slovar-challenge [--date YYYY-MM-DD] [WORD]\n"
        "       slovar-challenge --help | --version\n",
    .help =
        "The game \"words from a word\" over the dictionary of the current folder: find\n"
        "as many words of 4 letters or more as you can, spelled from the letters of the\n"
        "base word (each letter no more often than in it; е and ё are one letter).\n"
        "\n"
        "The base word is WORD, or without it the word of the day: a dictionary word of\n"
        "8 to 14 letters holding 30 to 400 words, the same for everyone on that date\n"
        "with that dictionary. A word holding fewer than 10 words is refused.\n"
        "\n"
        "Points: a 4-letter word 1, a longer one a point per letter, a word of every\n"
        "letter of the base word 10 more. Ranks by share of the highest score:\n"
        "  %1.\n"
        "\n"
        "A typed word is answered +POINTS, \"already found\", \"not in the dictionary\",\n"
        "\"not from these letters\" or \"shorter than four letters\". ? gives a hint: how\n"
        "many words of each length are left and their first letters. ! gives up: every\n"
        "word, the found ones marked. An empty line, Ctrl-D or Ctrl-C saves and leaves.\n"
        "\n"
        "The words found are kept in ${XDG_DATA_HOME:-~/.local/share}/slovar/challenge/\n"
        "after each word; the same game goes on when the word is played again.\n"
        "\n"
        "Options:\n"
        "  --date YYYY-MM-DD  the word of the day of another day\n"
        "  -h, --help         show this help and stop\n"
        "  --version          show the version and stop\n"
        "\n"
        "Exit status: 0 the game ended, 1 failed, 2 wrong command line.\n",
    .try_help = "Try: slovar-challenge --help",
    .unknown_option = "unknown option %1",
    .bad_date = "the date %1 is not YYYY-MM-DD",
    .second_word = "a second word %1: there is one base word",
    .too_long = "the word %1 is longer than %2 letters",
    .too_few_words = "the word %1 holds %2 words to find, fewer than %3; choose another",
    .no_word_of_the_day = "this dictionary has no word of the day for %1; name a word yourself",
    .set_aside = "the game file %1 cannot be read (%3); it is set aside as %2, and the game starts afresh",
    .cannot_keep = "the game cannot be kept: %1",
    .dictionary_error = "the dictionary cannot be read: %1",
};

}  // namespace

const Texts& TextsFor(bool russian) { return russian ? kRussian : kEnglish; }

const Texts& LocaleTexts() { return TextsFor(tool::UserLanguage() == tool::Language::kRussian); }

std::string Filled(std::string_view text, std::initializer_list<std::string_view> values) {
  std::string filled;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const std::size_t number = at + 1 < text.size() ? static_cast<std::size_t>(text[at + 1] - '1') : values.size();
    if (text[at] == '%' && number < values.size()) {
      filled += values.begin()[number];
      ++at;
    } else {
      filled += text[at];
    }
  }
  return filled;
}

std::string LettersLabel(const Texts& texts, std::size_t length) {
  return Filled(texts.letters[texts.plural_form(length)], {std::to_string(length)});
}

std::string RankThresholds(const Texts& texts) {
  std::string thresholds;
  for (std::size_t rank = 0; rank < kRanks; ++rank) {
    if (rank > 0) thresholds += ", ";
    thresholds += texts.ranks[rank] + std::string(" ") + std::to_string(kRankFromPercent[rank]) + "%";
  }
  return thresholds;
}

}  // namespace slovar::challenge
