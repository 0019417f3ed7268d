#pragma once
// The structure file of the generated segmental model (D-<name>.MTA): the nodes of the deck and
// of the pier shafts, the bars with their activation times, the supports, the head with the
// model counts and the self-weight load types of the deck bars; and the **SECCIONES block that
// the generated data file gets after its section types. While the structure is written the
// `dovela` records get their lengths, areas, weights, sides and end nodes.
//
// Notation: z1 falsework bars at the start, n segments per half span, P intermediate piers, N deck
// bars; c(t) = z1 + n + 2n(t - 1) is the last left bar of T t.

#include <string>

#include "common/archivo_texto.hpp"
#include "vasmo/dovelas/registros_dovelas.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"

// Writes **COOR, **BARRAS and **COACCIONES of the structure file `archivo_mta`, reading the three
// section types of every deck bar back from the generated data file `archivo_vmr`, and fills the
// fields of `dovelas` 1..N. A deck section type that is missing or has no concrete area stops the
// command with a message naming the bar (Detencion).
void escribe_estructura_dovelas(const std::string& archivo_mta, const std::string& archivo_vmr,
                                int N, TablaDovelas& dovelas, int z1,
                                const TablaPilasDovelas& pilas, int n, int P,
                                const TablaBarrasTablero& tablero, int& num_nudos, int& num_barras,
                                int& num_apoyos);

// The nb nodes of one shaft at abscissa x, from its base up; yc (m) is the centroid depth of the
// deck section above it.
void escribe_nudos_pila(TArchivoTexto& f, const pila_dovelas& pila, double x, double yc);

// The nb bars of one shaft, numbered from `contador`, which is advanced past them.
void escribe_barras_pila(TArchivoTexto& f, int& contador, const pila_dovelas& pila);

// Area (cm2) and centroid depth yc (cm) of the concrete of a section read back with
// lee_seccion_vmr: computes its part properties, then yc = first moment / area. With no concrete
// (area 0 or less) yc is 0 and the area is returned as it is.
void calcula_area_centro_seccion(seccion_tipo& seccion, double& yc, double& area);

// Appends an empty line and **SECCIONES to the data file: three section-type numbers per bar, in
// the bar order of the structure file. num_secciones = 3N + 3 (bars of all piers).
void escribe_secciones_dovelas(const std::string& archivo_vmr, int N, int z1, int& num_secciones,
                               const TablaPilasDovelas& pilas, int P, int n);

// The section-type numbers of the bars of pier p (3N + 3 (bars of the piers before p) + 1 ...).
void escribe_secciones_pila(TArchivoTexto& f, int N, const TablaPilasDovelas& pilas, int p);

// Appends the **OBRAV3.0 head with the model counts to the structure file.
void escribe_cabecera_obra_dovelas(const std::string& archivo_mta, int num_nudos, int num_barras,
                                   int num_apoyos, int num_cargas_tipo, int num_hipotesis);

// Appends **CARGASTIPO: two linear self-weight loads (code 10) per deck bar, over its halves.
void escribe_cargas_tipo_dovelas(const std::string& archivo_mta, int N,
                                 const TablaDovelas& dovelas);
