// The deck records' initialisers and resets.

#include "drawings/decks/datos_tablero.hpp"

#include <algorithm>
#include <memory>
#include <string>

#include "drawings/decks/archivos_tablero.hpp"
#include "drawings/shell/menu_planos.hpp"

// Names the blocks of the deck data file and brings the deck records to a known blank state before
// they are filled, then marks them as empty after use. An initialiser that takes counts checks
// them against the fixed table sizes before it touches the record, then clears just that many
// entries, so entries beyond the count keep their old contents. Record counts go back to 0 rather
// than to the requested number, so the code that fills a record has to set them. The release
// routines mostly reset counts or drop pointers; calcula_canto_maximo_secciones instead reads a
// filled section table.
const TablaFija<std::string, 1, 30> CabecerasTablero = [] {
  // The order is significant, because the position constants below index this list. With the size
  // fixed at 29, an extra name does not compile, while a removed one would leave a null pointer
  // for the std::string assignment.
  static const char* const cabeceras[29] = {
      "**DATOS_GENERALES",
      "**ALIGERAMIENTOS",
      "**PRETENSADO",
      "**APOYOS_DEFINITIVOS",
      "**CARACTERISTICAS_MATERIALES",
      "**ANCLAJE_PRETENSADO",
      "**DEFINICION_PILAS",
      "**PILAS_SECCIONES_TIPO",
      "**ANCHO_RIOSTRA",
      "**ENTREGA",
      "**SECCIONES_PRETENSADO",
      "**ORDEN_TESADO",
      "**DIAMETRO_VAINA",
      "**NUMERO_SECCIONES_ARMADURA_PASIVA",
      "**TIPO_SECCIONES_ARMADURA_PASIVA",
      "**SITUACION_SECC_TIPO_ARMADURA_PASIVA",
      "**SECC_APOYOS_ARMADURA_PASIVA",
      "**ANCLAJE_ARMADURA_T1",
      "**SECC_DIBUJAR_ARMADURA_PASIVA",
      "**SECCIONES_DEFINICION_GEOMETRICA",
      "**SECCION_TIPO_DEFINICION_GEOMETRICA",
      "**SECCION_A_A_DEFINICION_GEOMETRICA",
      "*ASIGNACION_CABLES_A_TIPOS",
      "**TIPO_VARIACION_CANTO",
      "**ANCHO_PILA_CANTO_CURVO",
      "**NUMERO_QUIEBROS",
      "**DEFINICION_ZAPATAS",
      "**ZAPATAS_SECCIONES_TIPO",
      "**COTAS_CIMENTACION",
  };
  TablaFija<std::string, 1, 30> t;
  // Shifts the 0-based list to the 1-based table: cabeceras[19],
  // "**SECCIONES_DEFINICION_GEOMETRICA", lands at position 20, which is kSeccionesGeometria.
  for (int i = 1; i <= 29; ++i) t[i] = cabeceras[i - 1];
  t[30] = "";
  return t;
}();

namespace {

// The data-file block that a count comes from, for the refusal of a count past its table.
const std::string& bloque_tablero(int posicion) { return CabecerasTablero[posicion]; }

// These are 1-based positions in CabecerasTablero and must move with it if a name is inserted;
// otherwise a refused count would be reported against the wrong block.
constexpr int kDatosGenerales = 1;
constexpr int kAligeramientos = 2;
constexpr int kPretensado = 3;
constexpr int kApoyosDefinitivos = 4;
constexpr int kDefinicionPilas = 7;
constexpr int kPilasSeccionesTipo = 8;
constexpr int kSeccionesPretensado = 11;
constexpr int kSeccionesGeometria = 20;
constexpr int kAsignacionCables = 23;

}  // namespace

void inicializa_luces_tablero(Reg_LucesTablero& luces, int vanos) {
  escribe_mensaje_menu("Inicializar Luces");
  // Checked ahead of the loop because vanos is its upper bound and the table has a fixed size.
  comprueba_limite_tablero(bloque_tablero(kDatosGenerales), vanos, kMaxVanosTablero);
  luces.numero_vanos = 0;
  for (int i = 1; i <= vanos; ++i) luces.luces[i] = 0.0;
  luces.longitud_total = 0.0;
  borra_memo_menu();
}

// The number asked for is the range to clear, not the resulting count: 4 spans of 10 divisions ask
// for 41 blank sections, yet numero_secciones stays 0.
void inicializa_secciones_tablero(Reg_SeccionesTablero& secciones, int numero) {
  escribe_mensaje_menu("Inicializar Secciones");
  // The section count derives from spans and divisions, so a refusal names the general data block.
  comprueba_limite_tablero(bloque_tablero(kDatosGenerales), numero, kMaxSeccionesTablero);
  secciones.numero_secciones = 0;
  secciones.ancho_riostra_extremo = 0.0;
  secciones.ancho_riostra_apoyo = 0.0;
  for (int i = 1; i <= numero; ++i) secciones.secciones[i] = Reg_SeccionTablero{};
  secciones.seccion_tipo = 0;
  secciones.seccion_a_a = 0;
  secciones.partes_a_a.llena(false);
  borra_memo_menu();
}

// Gives every attribute its default value except the layer, which is carried over so that later
// entities stay on the caller's layer.
void inicializa_atributos_tablero(Reg_AtribDXF& atributos) {
  escribe_mensaje_menu("Inicializar Atributos");
  Reg_AtribDXF limpio;
  limpio.Capa = atributos.Capa;
  atributos = limpio;
  borra_memo_menu();
}

void inicializa_extremos_dibujo(Reg_ExtremosDibujo& extremos) {
  escribe_mensaje_menu("Inicializar Extremos dibujo");
  for (int i = 1; i <= kNumeroExtremosDibujo; ++i) extremos[i] = 0.0;
  borra_memo_menu();
}

// Takes no count, so both coordinate tables are filled over their whole length.
void inicializa_simbolos_tablero(Reg_Simbolos& simbolos) {
  escribe_mensaje_menu("Inicializar Simbolos");
  simbolos.numero_puntos = 0;
  simbolos.x.llena(0.0);
  simbolos.y.llena(0.0);
  simbolos.centro_x = 0.0;
  simbolos.centro_y = 0.0;
  simbolos.radio = 0.0;
  borra_memo_menu();
}

// Clears a grid of families by points: 3 families with 41 points reset 123 points. The points
// beyond either count are not touched.
void inicializa_familias_cables(Reg_FamiliasCables& familias, int numero_familias, int puntos) {
  escribe_mensaje_menu("Inicializar flias de cables");
  comprueba_limite_tablero(bloque_tablero(kPretensado), numero_familias, kMaxFamiliasCables);
  comprueba_limite_tablero(bloque_tablero(kDatosGenerales), puntos, kMaxPuntosCable);
  familias.numero_familias = 0;
  familias.puntos_cable = 0;
  for (int i = 1; i <= numero_familias; ++i) {
    familias.familias[i] = Reg_FamiliaCable{};
    auto& puntos_familia = familias.puntos[i];
    for (int j = 1; j <= puntos; ++j) puntos_familia[j] = PuntoCableTablero{};
    familias.cables_familia[i] = 0;
  }
  familias.total_cables = 0;
  borra_memo_menu();
}

void inicializa_alig_tramos_tablero(Reg_AligeramientosTablero& aligeramientos, int tramos) {
  escribe_mensaje_menu("Inicializar Alig.tramos");
  comprueba_limite_tablero(bloque_tablero(kAligeramientos), tramos, kMaxTramosAligerados);
  aligeramientos.numero_tramos = 0;
  for (int i = 1; i <= tramos; ++i) aligeramientos.tramos[i] = TramoAligeradoTablero{};
  borra_memo_menu();
}

// Both limits belong to the same data block, so either refusal names "**ALIGERAMIENTOS". The hole
// count of each cleared group also returns to 0.
void inicializa_alig_huecos_tablero(Reg_HuecosTablero& huecos, int grupos, int huecos_grupo) {
  escribe_mensaje_menu("Inicializar Alig.huecos");
  comprueba_limite_tablero(bloque_tablero(kAligeramientos), grupos, kMaxGruposHuecos);
  comprueba_limite_tablero(bloque_tablero(kAligeramientos), huecos_grupo, kMaxHuecosGrupo);
  huecos.numero_grupos = 0;
  for (int i = 1; i <= grupos; ++i) {
    GrupoHuecosTablero& grupo = huecos.grupos[i];
    grupo.numero_huecos = 0;
    for (int j = 1; j <= huecos_grupo; ++j) grupo.huecos[j] = HuecoTablero{};
  }
  borra_memo_menu();
}

// Allocates a new value-initialised record; one already held by the pointer is destroyed in the
// assignment, so references into it become invalid.
void inicializa_materiales_tablero(std::unique_ptr<Reg_MaterialesTablero>& materiales) {
  escribe_mensaje_menu("Inicializar Materiales");
  materiales = std::make_unique<Reg_MaterialesTablero>();
  borra_memo_menu();
}

void inicializa_secciones_dibujo(Reg_SeccionesDibujo& secciones, int numero) {
  escribe_mensaje_menu("Inicializar Secc.Dibujo");
  // The count may come from either of two blocks, so the refusal carries both names joined by " /
  // ".
  comprueba_limite_tablero(
      bloque_tablero(kSeccionesPretensado) + " / " + bloque_tablero(kSeccionesGeometria), numero,
      kMaxSeccionesDibujo);
  secciones.numero = 0;
  for (int i = 1; i <= numero; ++i) secciones.secciones[i] = SeccionDibujoTablero{};
  borra_memo_menu();
}

void inicializa_pilas_tablero(Reg_PilasTablero& pilas, int apoyos) {
  escribe_mensaje_menu("Inicializar Pilas");
  comprueba_limite_tablero(bloque_tablero(kDefinicionPilas), apoyos, kMaxApoyosTablero);
  // Each support gets its own new record, and the pointer to a former one is replaced; a former
  // record lives on only while another shared_ptr holds it.
  for (int i = 1; i <= apoyos; ++i) pilas[i] = std::make_shared<PilaTablero>();
  borra_memo_menu();
}

void inicializa_tipos_pila(Reg_TiposPila& tipos, int numero) {
  escribe_mensaje_menu("Inicializar Def.Pilas");
  comprueba_limite_tablero(bloque_tablero(kPilasSeccionesTipo), numero, kMaxTiposPila);
  for (int i = 1; i <= numero; ++i) tipos[i] = TipoPilaTablero{};
  borra_memo_menu();
}

void inicializa_cable_px(Reg_CablePx& cable_px, int puntos) {
  escribe_mensaje_menu("Inicializar CablePx");
  comprueba_limite_tablero(bloque_tablero(kDatosGenerales), puntos, kMaxPuntosCable);
  // The table is allocated at its full size whatever puntos is; the count only bounds the
  // clearing.
  cable_px = std::make_unique<TablaFija<double, 1, kMaxPuntosCable>>();
  for (int i = 1; i <= puntos; ++i) (*cable_px)[i] = 0.0;
  borra_memo_menu();
}

// Blanks the supports field by field and gives them new device and pier blocks. All three counts
// are checked first, since they bound nested loops over fixed tables.
void inicializa_apoyos_tablero(Reg_ApoyosTablero& apoyos, int numero_apoyos, int aparatos,
                               int filas) {
  escribe_mensaje_menu("Inicializar Apoyos");
  const std::string& bloque = bloque_tablero(kApoyosDefinitivos);
  comprueba_limite_tablero(bloque, numero_apoyos, kMaxApoyosTablero);
  comprueba_limite_tablero(bloque, aparatos, kMaxAparatosApoyo);
  comprueba_limite_tablero(bloque, filas, kMaxFilasApoyo);
  for (int i = 1; i <= numero_apoyos; ++i) {
    Reg_ApoyoTablero& a = apoyos.apoyos[i];
    a.numero_aparatos = 0;
    a.valor1 = a.valor2 = a.valor3 = a.valor3_leido = 0.0;
    a.tipo_apoyo = 0;
    a.numero_tipo = 0;
    a.altura_neta = 0.0;
    a.valor4 = a.valor5 = a.valor6 = 0.0;
    a.reserva_real = 0.0;
    a.reserva_texto1.clear();
    a.reserva_texto2.clear();
    for (int j = 1; j <= aparatos; ++j) {
      a.posiciones_aparatos[j] = 0.0;
      for (int k = 1; k <= 3; ++k) a.listas_aparatos_a[k][j] = 0.0;
      for (int k = 1; k <= 4; ++k) a.listas_aparatos_b[k][j] = 0.0;
    }
    // Unlike the other counts, this one starts at 2, whatever number of rows is passed in filas.
    a.numero_filas = 2;
    for (int f = 1; f <= filas; ++f) a.valores_filas[f] = 0.0;
    auto& bloques_apoyo = apoyos.bloques_aparatos[i];
    for (int f = 1; f <= filas; ++f) {
      auto& fila = bloques_apoyo[f];
      // One separate block for each row and device, so no two places share data: 3 supports with 2
      // rows of 4 devices make 24 blocks.
      for (int j = 1; j <= aparatos; ++j) fila[j] = std::make_shared<BloqueAparatoTablero>();
    }
    apoyos.bloques_pilas[i] = std::make_shared<BloquePilaApoyoTablero>();
  }
  borra_memo_menu();
}

// Clears the plate size and the cable ordinates by section, family and cable; each of the three
// counts is checked against the block it comes from.
void inicializa_tabla_placas(Reg_PlacasTablero& placas, int secciones, int familias, int cables) {
  escribe_mensaje_menu("Inicializar Tabla Placas");
  comprueba_limite_tablero(bloque_tablero(kSeccionesPretensado), secciones, kMaxSeccionesDibujo);
  comprueba_limite_tablero(bloque_tablero(kPretensado), familias, kMaxFamiliasCables);
  comprueba_limite_tablero(bloque_tablero(kAsignacionCables), cables, kMaxCablesFamilia);
  placas.ancho_placa = 0.0;
  placas.alto_placa = 0.0;
  for (int s = 1; s <= secciones; ++s) {
    auto& seccion = placas.ordenadas_cables[s];
    for (int f = 1; f <= familias; ++f) {
      auto& familia = seccion[f];
      for (int c = 1; c <= cables; ++c) familia[c] = 0.0;
    }
  }
  borra_memo_menu();
}

// Resets the plate size alone; ordenadas_cables keeps its values, unlike in
// inicializa_tabla_placas.
void inicializa_placas_anclaje(Reg_PlacasTablero& placas) {
  escribe_mensaje_menu("Inicializar Tabla Placas");
  placas.ancho_placa = 0.0;
  placas.alto_placa = 0.0;
  borra_memo_menu();
}

void inicializa_tabla_puntos_seccion(Reg_TablaPuntosSeccion& tabla, int secciones, int puntos) {
  comprueba_limite_tablero(bloque_tablero(kDatosGenerales), secciones, kMaxSeccionesTablero);
  comprueba_limite_tablero(bloque_tablero(kPretensado), puntos, kMaxPuntosSeccionPlanta);
  for (int i = 1; i <= secciones; ++i) {
    auto bloque = std::make_shared<TablaFija<double, 1, kMaxPuntosSeccionPlanta>>();
    for (int j = 1; j <= puntos; ++j) (*bloque)[j] = 0.0;
    // The block is zeroed before it is stored, and the move hands over ownership without another
    // reference count update.
    tabla[i] = std::move(bloque);
  }
}

void libera_luces_tablero(Reg_LucesTablero& luces) {
  luces.numero_vanos = 0;
  luces.longitud_total = 0.0;
}

// The section entries themselves stay in memory, as do seccion_tipo, seccion_a_a and
// ancho_riostra_apoyo; a count of 0 is what marks the table as empty.
void libera_secciones_tablero(Reg_SeccionesTablero& secciones) {
  secciones.numero_secciones = 0;
  secciones.ancho_riostra_extremo = 0.0;
}

// The record holds its values directly, so there is nothing to free and the caller's attributes
// stay as they were.
void libera_atributos_tablero(Reg_AtribDXF& /*atributos*/) {}

void libera_extremos_dibujo(Reg_ExtremosDibujo& /*extremos*/) {}

void libera_simbolos_tablero(Reg_Simbolos& /*simbolos*/) {}

void libera_familias_cables(Reg_FamiliasCables& familias) {
  familias.numero_familias = 0;
  familias.puntos_cable = 0;
  familias.total_cables = 0;
}

void libera_familias_cables_2(Reg_FamiliasCables& familias) { libera_familias_cables(familias); }

void libera_alig_tramos_tablero(Reg_AligeramientosTablero& aligeramientos) {
  aligeramientos.numero_tramos = 0;
}

void libera_alig_huecos_tablero(Reg_HuecosTablero& huecos, int grupos) {
  huecos.numero_grupos = 0;
  // A reset never fails: only the groups that the table holds.
  for (int i = 1; i <= std::min(grupos, kMaxGruposHuecos); ++i) huecos.grupos[i].numero_huecos = 0;
}

// The pointer is null afterwards, so inicializa_materiales_tablero must run again before the
// record is used.
void libera_materiales_tablero(std::unique_ptr<Reg_MaterialesTablero>& materiales) {
  materiales.reset();
}

void libera_secciones_dibujo(Reg_SeccionesDibujo& secciones) { secciones.numero = 0; }

// The count is capped at the table size instead of being refused, and each reset drops only this
// table's share of the pier record.
void libera_pilas_tablero(Reg_PilasTablero& pilas, int apoyos) {
  for (int i = 1; i <= std::min(apoyos, kMaxApoyosTablero); ++i) pilas[i].reset();
}

void libera_tipos_pila(Reg_TiposPila& /*tipos*/) {}

void libera_cable_px(Reg_CablePx& cable_px) { cable_px.reset(); }

void libera_placas_anclaje(Reg_PlacasTablero& /*placas*/) {}

// Takes the largest geometria[5] + geometria[8]: sections with 1.2 + 0.3 and 1.6 + 0.2 give 1.8.
// It needs at least one section read, because section 1 is the starting value even when the count
// is 0.
double calcula_canto_maximo_secciones(const Reg_SeccionesTablero& secciones) {
  const auto canto = [&](int i) {
    const Reg_SeccionTablero& s = secciones.secciones[i];
    return s.geometria[5] + s.geometria[8];
  };
  double maximo = canto(1);
  for (int i = 2; i <= secciones.numero_secciones; ++i) maximo = std::max(maximo, canto(i));
  return maximo;
}
