// Menu code 1: base words one after another, each listed on the printer, until an empty one.
#pragma once

namespace slovar {

struct Channels;
struct Dictionary;

void RunWordGame(Channels& io, Dictionary& dictionary);

}  // namespace slovar
