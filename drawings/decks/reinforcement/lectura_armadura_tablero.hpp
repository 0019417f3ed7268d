#pragma once
// The readers of the deck's passive reinforcement data: the situation of the transverse
// reinforcement families along the deck, the typologies (a code with up to eight bar groups), the
// longitudinal bar blocks, the bar lists built from them ("mark,description,length" lines, see
// listas_barras_tablero.hpp), the composite sections to draw with their outline points
// (<job>.re7), and the skew test of the deck (<job>.RE1).
//
// Files: the project data file ArchivoDatos and the companion files named from BaseObra. Numbers
// are read in free format. A missing block gives the red "Falta <header>" memo lines and the
// routine goes on with zeros and empty lists; a malformed number stops the block there, its I/O
// report (the code's text + " en " + header + " del ") goes to the memo and the file is closed.
// A count beyond its table is refused (the run ends with the red memo line naming the block and
// the limit) before anything is written.
//
// In bar texts "í" stands for the diameter sign; all cuts count characters, not bytes.

#include <string>

#include "common/archivo_texto.hpp"
#include "common/tabla.hpp"
#include "drawings/decks/datos_tablero.hpp"

inline constexpr const char* kCabeceraSituacionTransversal =
    "**SITUACION_SECC_TIPO_ARMADURA_PASIVA_TRANSVERSAL";
inline constexpr const char* kCabeceraSituacionRiostra =
    "**SITUACION_SECC_TIPO_ARMADURA_PASIVA_RIOSTRA";
inline constexpr const char* kCabeceraSeccionesMixtasDibujo =
    "**CANTIDAD_SECCIONES_MIXTAS_A_DIBUJAR";
inline constexpr const char* kCabeceraTipologiaTransversal =
    "**TIPOLOGIA_SECCIONES_ARMADURA_PASIVA_TRANSVERSAL";
inline constexpr const char* kCabeceraCodigoSecciones = "**CODIGO_DEF_SECCIONES";
inline constexpr const char* kCabeceraZonaCentralInferior =
    "**ZONA_CENTRAL_CARA_INFERIOR_LONGITUDINAL_SUP";
inline constexpr const char* kCabeceraTorsionLateral = "**TORSION_LATERAL_LONGITUDINAL_SUP";
inline constexpr const char* kCabeceraVoladizoIzquierdoInferior =
    "**VOLADIZO_IZQUIERDO_CARA_INFERIOR_LONGITUDINAL_SUP";
inline constexpr const char* kCabeceraVoladizoDerechoInferior =
    "**VOLADIZO_DERECHO_CARA_INFERIOR_LONGITUDINAL_SUP";

using TTipologiasArmadura = TablaFija<Reg_ArmaduraPasivaTransversal::Tipologia, 1, 20>;
using TAbscisasSeccionesDibujo = TablaFija<double, 1, 20>;

// ---- Counts ----
// The first real of the line after `cabecera` in carpeta + nombre (opened and closed again); 0
// when the header is missing or the number malformed (after its memo report).
double lee_real_cabecera_tablero(const std::string& carpeta, const std::string& nombre,
                                 const std::string& cabecera);
// 0 when ArchivoDatos has no such header line (nothing reported); otherwise the first real after
// it rounded to the nearest integer.
void lee_num_secc_arm_transversal(int& numero);
void lee_num_secc_arm_riostra(int& numero);
void lee_num_secc_dibujar_armado(int& numero);
// The same without the presence test: a missing header is reported and gives 0.
void lee_num_tipos_arm_transversal(int& numero);
// 1 when the integer under "**CODIGO_DEF_SECCIONES" is 3 or more, else 0.
void lee_tipologia_puente(int& tipologia);

// ---- Situation and typologies (blocks guarded by the presence test: absent, nothing changes) ----
// Families 1..count (at most 80 / 25): the first character of each line is the typology code,
// then the start and end abscissas.
void lee_situacion_secc_int(Reg_ArmaduraPasivaTransversal& armadura);
void lee_situacion_secc_riostra(Reg_ArmaduraPasivaTransversal& armadura);
// Typologies 1..count (at most 20) with `grupos` group lines each (at most 8): a code line, then
// per group the bar mark and up to 20 characters of description. The count goes to `numero` and
// to armadura.numero_tipologias (the list builders take it from there).
void lee_tipologia_secc_transversal(int grupos, int& numero,
                                    Reg_ArmaduraPasivaTransversal& armadura);
// The description of the last group of the typology `codigo` ("" when there is none).
void lee_tipologia_secc_transv_desp(const std::string& codigo, int grupos,
                                    std::string& descripcion);

// ---- Bar blocks ----
// The bar lines of the block `cabecera` of ArchivoDatos: count n on its first line, then n bar
// lines (at most 99).
void lee_lista_armaduras_bloque(const std::string& cabecera, Reg_ListaBarras& lista);
void lee_zona_central_cara_inferior(Reg_ListaBarras& lista);
void lee_torsion_lateral(Reg_ListaBarras& lista);
void lee_voladizo_izquierdo_cara_inferior(Reg_ListaBarras& lista);
void lee_voladizo_derecho_cara_inferior(Reg_ListaBarras& lista);
// Line 1 := texto_cuenta; lines 2..n+1 from the next n lines of `f`, each "5 í12 a 0.20" becoming
// "5,í12,a0.20" (the text before the character preceding the first "í"; "í" up to the next blank;
// the rest without blanks), cut to 40 characters.
void lee_lineas_barras_bloque(TArchivoTexto& f, int n, Reg_ListaBarras& lista,
                              const std::string& texto_cuenta);

// ---- Bar lists from typologies ----
// For the family with typology `codigo` from abscisa_inicial to abscisa_final: lines 2..G+1 from
// the groups of every typology 1..numero_tipologias with that code, each "mark,diameter,rest"
// with the stretch length (two decimals) run on to the rest. A group with mark 0 gets the
// description " í0" in the typology (kept). Line 1 is not written. `no_usado` is not read.
void anade_barras_lista_seccion(Reg_ListaBarras& lista, int numero_tipologias,
                                double abscisa_inicial, int grupos, const std::string& codigo,
                                TTipologiasArmadura& tipologias, double abscisa_final,
                                int no_usado = 0);
// The same, and after a matching typology line 1 := G.
void anade_barras_lista_despiece(Reg_ListaBarras& lista, int numero_tipologias,
                                 double abscisa_inicial, int grupos, const std::string& codigo,
                                 TTipologiasArmadura& tipologias, double abscisa_final,
                                 int no_usado = 0);
// One line, at `linea` (at most 100), for group g (1..8) of each matching typology.
void anade_barras_todas_lista(Reg_ListaBarras& lista, int numero_tipologias, double abscisa_inicial,
                              int linea, const std::string& codigo, TTipologiasArmadura& tipologias,
                              int grupo, double abscisa_final);
// The bars of the families (intermediate, then diaphragm) of typology `codigo` whose stretch
// holds x (ends included); each overwrites lines 2..G+1; line 1 := G.
void lista_barras_zona_en_abscisa(Reg_ListaBarras& lista, Reg_ArmaduraPasivaTransversal& armadura,
                                  int familias_intermedias, double x, const std::string& codigo,
                                  int grupos, int familias_riostra, int no_usado = 0);
// One line per family (intermediate, then diaphragm) for group g; line 1 := the family count.
void lista_barras_todas_familias(Reg_ListaBarras& lista, Reg_ArmaduraPasivaTransversal& armadura,
                                 int familias_intermedias, int grupo, int familias_riostra);

// ---- Composite sections ----
// The abscissas (at most 20) under "**CANTIDAD_SECCIONES_MIXTAS_A_DIBUJAR"; the array is cleared.
void lee_abscisas_secciones_dibujo(int& numero, TAbscisasSeccionesDibujo& abscisas);
// The same block as section numbers (busca_riostra_en_abscisa), at most 50, flags false.
void lee_secciones_mixtas_dibujo(Reg_SeccionesDibujo& secciones, int divisiones, int num_luces,
                                 const Reg_LucesTablero& luces);
// The same; section 1 becomes 2 and the last deck section (num_luces x divisiones + 1) the one
// before it.
void lee_secciones_mixtas_dibujo_armado(Reg_SeccionesDibujo& secciones, int divisiones,
                                        int num_luces, const Reg_LucesTablero& luces);
// The outline points of part `parte` ("**TABLERO", "**CSI", …) of section `seccion` in the stage
// "*DESPUES" (despues set) or "*ANTES" (antes set) from <job>.re7: puntos.numero_puntos points
// (at most 20) into y, z and tercera (entries 1..10 cleared first). A point number 0 sets the
// count to 0 and ends the reading.
void lee_puntos_secciones_mixtas(Reg_PuntosSeccionMixta& puntos, int seccion, bool despues,
                                 bool antes, const std::string& parte);

// ---- Skew ----
// True when the deck is skewed: the azimuths a1, a2 (values 5 and 6 of the first line under
// "**REPLANTEO_EN_PLANTA" of <job>.RE1) give d = |a1 - a2| with |d - 100| > 1e-6 and d < 300.
bool comprueba_esviaje_re1_tablero();
