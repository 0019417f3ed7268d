#pragma once
// The input listing <job>.DAT of a time-dependent model (<job> = TituloObra): nodes with their
// supports, bars, section types with their rheological data and every load hypothesis. The node
// table and the bar table with section properties are also appended by the non-linear matrix
// analysis to its own listing.
//
// Spring constants are written in the runtime's scientific notation (one decimal, four exponent
// digits, " 1.0E+0030"): ten characters, wider than the seven the column layout reserves, so each
// such field takes the room it needs and the rest of the line keeps its layout.
#include <string>

#include "common/archivo_texto.hpp"
#include "common/tabla.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"

// Reads the model (lee_datos_vmr of TituloObra) and writes the whole listing to <job>.DAT.
void genera_listado_dat();
// Each appends its table to the named file.
void escribe_nudos_dat(const std::string& nombre);
void escribe_barras_dat(int n, const TablaFija<barra, 1, kMaxBarrasVasmo>& barras,
                        const std::string& nombre);
void escribe_barras_vasmo_dat(const std::string& nombre);
void escribe_secciones_tipo_dat(const std::string& nombre);
// Appends hypothesis n to <job>.DAT; its tables must have been read by lee_hipotesis_carga_vmr.
void escribe_hipotesis_dat(int n);
// The table heads: an empty line, the title, an empty line, 80 '-', the column line, the units
// line, 80 '-'.
void escribe_cabecera_nudos_dat(TArchivoTexto& f);
void escribe_cabecera_barras_dat(TArchivoTexto& f);
void escribe_cabecera_barras_propiedades_dat(TArchivoTexto& f);
