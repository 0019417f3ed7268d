#pragma once
// Integer and text lists and the searches over them, extremes, sorting and rotation of real
// arrays, and the helpers that turn texts into lists and lists into texts.

#include <span>
#include <string>
#include <string_view>

#include "common/tabla.hpp"

// Integer lists.
bool esta_en_enteros(int n, const TEnteros& lista);
// The smallest entry above n; n itself when there is none.
int siguiente_entero_mayor(int n, const TEnteros& lista);
// The largest entry below n; n itself when there is none.
int anterior_entero_menor(int n, const TEnteros& lista);

// Text lists. esta_en_alfanum ignores case; the others compare exactly.
bool esta_en_alfanum(std::string_view texto, const TAlfaNum& lista);
// With `contenido` set, an entry hits when it occurs inside the text; clear, when it equals the
// text. An empty entry never hits.
bool busca_en_alfanum(std::string_view texto, const TAlfaNum& lista, bool contenido);
// The first index from 0 to `ultimo` whose entry equals the text; 9999 when none. Indices past
// the end of the array are not searched.
int indice_en_textos(std::span<const std::string> textos, std::string_view texto, int ultimo);
// True when an entry from `primero` to `ultimo` equals the text.
bool esta_en_textos_desde(std::span<const std::string> textos, std::string_view texto, int ultimo,
                          int primero);

// Extremes of a real array: -1e30 and 1e30 for an empty array.
double maximo_reales(const TReales& v);
double minimo_reales(const TReales& v);
// Exchange sort of an x-y table in place by x (equal x values keep their order).
void ordena_tabla_xy(TReales& x, TReales& y, bool descendente);
// Rotates a point list in place, keeping its cyclic order, until it starts with the largest x
// (`mayor` set) or the smallest.
void rota_lista_a_extremo(TReales& x, TReales& y, bool mayor);

// "1,3-5,8" -> "(1,3..5,8)"; items whose numbers do not read are left out.
std::string convierte_lista_a_conjunto(std::string_view lista);
// The pieces of a text between separators, empty pieces dropped (an empty first piece stays).
TListaTextos texto_a_lista(std::string_view texto, std::string_view separador);
// n copies of the text; "" for n at most 0.
std::string repite_texto(int n, std::string_view texto);
