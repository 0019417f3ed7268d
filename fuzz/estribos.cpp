// Fuzz target of the abutment drawings' readers: the input is the job's point file and, the same
// bytes, each of its deck setting-out files (".RE0", ".RE1", ".RE3", ".RE5", ".RE6", ".A03") and
// section files (".INT", ".RIO"). The deck sizes are read from "**DATOS_GENERALES" (a small deck
// when they end the request), then every block reader of the abutments, every setting-out reader
// by those sizes, the deck tables and the two setting-out tables, each as a request of its own.
// A deck size that the readers go on with must fit the tables; a count left by a reader must lie
// within its table. Then the drawing run: the same bytes as the point file of the example job
// (data/ejemplos/planos/ESTRIBOS.ZIR, its other files beside it), opened as the menu opens a job
// and drawn as "Crear Geometría Estribos" draws it (reading, every sheet of every abutment, the
// DXF), under the DXF settings the suite loads at start.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "common/lstcondp.hpp"
#include "common/texto.hpp"
#include "drawings/abutments/apoyos_estribos.hpp"
#include "drawings/abutments/bloques_estribos.hpp"
#include "drawings/abutments/datos_estribos.hpp"
#include "drawings/abutments/dxf_estribos.hpp"
#include "drawings/abutments/geometria_estribos.hpp"
#include "drawings/abutments/replanteo_estribos.hpp"
#include "drawings/abutments/tablero_estribos.hpp"
#include "drawings/shell/directorios_planos.hpp"
#include "drawings/shell/menu_planos.hpp"
#include "dxf/ajustes_dxf.hpp"
#include "fuzz/ayuda_fuzz.hpp"

namespace {

const char* const kExtensionesEstribos[] = {".DAT", ".RE0", ".RE1", ".RE3", ".RE5",
                                            ".RE6", ".A03", ".INT", ".RIO", ".CPA"};

void lee_bloques_estribos(DatosEstribos& d, int vanos) {
  fuzz::como_peticion([&] { lee_numero_estribos(d.numero_estribos, "**ESTRIBOS"); });
  if (d.numero_estribos > kMaxEstribos)
    fuzz::falla("número de estribos " + entero_a_texto(d.numero_estribos));
  fuzz::como_peticion([&] {
    lee_geometria_estribos(d.geometria, "**GEOMETRIA_ESTRIBOS_EST", d.numero_estribos);
  });
  fuzz::como_peticion([&] { lee_cimentacion_estribos(vanos, d.geometria, "**CIMENTACION"); });
  fuzz::como_peticion([&] { lee_entrega_mas_junta("**ENTREGA_MAS_JUNTA", d.geometria); });
  fuzz::como_peticion(
      [&] { lee_numero_apoyos_estribos(d.numero_apoyos, "**APOYOS_DEFINITIVOS", vanos); });
  fuzz::como_peticion([&] { lee_aletas_estribos(d.aletas, "**ALETAS"); });
  fuzz::como_peticion([&] { lee_apoyos_estribos(d.apoyos, vanos, "**APOYOS_DEFINITIVOS"); });
  fuzz::como_peticion([&] { lee_tipo_peralte_losa(d.peralte_losa, "**TIPO_PERALTE_LOSA"); });
  fuzz::como_peticion([&] { lee_entrega_estribos("**ENTREGA", d.geometria); });
  fuzz::como_peticion(
      [&] { lee_recubrimiento_estribos(d.numero_estribos, "**RECUBRIMIENTO", d.armadura); });
  fuzz::como_peticion([&] { lee_cotas_cimentacion(d.cotas, "**COTAS_CIMENTACION", vanos); });
  for (int e = 1; e <= 2; ++e) fuzz::como_peticion([&] { lee_terreno_estribo(e, d.geometria); });
  fuzz::como_peticion([&] { lee_resguardo_zapata_muro(d.geometria, "**RESGUARDO_ZAPATA_MURO"); });
  fuzz::como_peticion([&] { lee_losa_de_transicion(d.geometria, "**LOSA_DE_TRANSICION"); });
  fuzz::como_peticion(
      [&] { lee_resguardo_cajeado_estribos(d.geometria, "**RESGUARDO_CAJEADO_ESTRIBOS"); });
  fuzz::como_peticion([&] { lee_cama_neoprenos(d.geometria, "**CAMA_NEOPRENOS"); });
  fuzz::como_peticion([&] { lee_resguardo_neoprenos(d.geometria, "**RESGUARDO_NEOPRENOS"); });
}

void lee_replanteo_estribos(DatosEstribos& d, int vanos, int divisiones) {
  const std::string& base = BaseObra;
  fuzz::como_peticion([&] { lee_replanteo_re0_est(base, vanos, divisiones, d.re0); });
  fuzz::como_peticion([&] { lee_replanteo_re1_est(base, vanos, divisiones, d.re1); });
  fuzz::como_peticion([&] {
    lee_replanteo_re3_est(base, vanos, d.numero_estribos, d.numero_apoyos, d.re3);
  });
  fuzz::como_peticion([&] { lee_replanteo_re6_est(base, vanos, d.re6); });
  fuzz::como_peticion([&] { lee_replanteo_re5_est(base, d.re5); });
  fuzz::como_peticion([&] { lee_replanteo_A03_est(base, vanos, divisiones, d.A03); });
  fuzz::como_peticion([&] {
    calcula_tabla_replanteo_estribos(d.re6, d.geometria, d.peralte_losa, d.numero_apoyos,
                                     d.tabla_estribos, d.A03, d.re0, d.re3, d.re5);
  });
  fuzz::como_peticion(
      [&] { calcula_tabla_replanteo_apoyos(d.re3, d.numero_apoyos, d.tabla_apoyos); });
}

void lee_tablas_tablero(int vanos, int divisiones) {
  auto luces = std::make_unique<TLucesTableroEst>();
  auto secciones = std::make_unique<TSeccionesTableroEst>();
  auto dibujar = std::make_unique<TSeccionesDibujarEst>();
  fuzz::como_peticion([&] { lee_luces_estribos(vanos, divisiones, *luces); });
  fuzz::como_peticion([&] { lee_secciones_estribos(vanos, divisiones, *secciones); });
  fuzz::como_peticion(
      [&] { asigna_secciones_dibujar_est(*dibujar, vanos, divisiones, *luces); });
  fuzz::como_peticion([] { comprueba_esviaje_re1_est(BaseObra); });
  int cuenta = 0;
  fuzz::como_peticion([&] { cuenta = lee_situacion_arm_transv_est(); });
  fuzz::como_peticion([&] { cuenta = lee_situacion_arm_riostra_est(); });
  fuzz::como_peticion([&] { cuenta = lee_secciones_mixtas_dibujar_est(); });
  auto armadura = std::make_unique<Reg_ArmaduraPasivaTransversal>();
  fuzz::como_peticion([&] { lee_situacion_secc_int_est(*armadura); });
  fuzz::como_peticion([&] { lee_situacion_secc_riostra_est(*armadura); });
  int tipologias = 0;
  fuzz::como_peticion([&] { lee_tipologia_secc_transversal_est(*armadura, 6, tipologias); });
}

// The input as the example job's point file, drawn whole (geometry).
void dibuja_ejemplo_estribos(const std::uint8_t* datos, std::size_t n) {
  const std::filesystem::path obra = fuzz::carpeta_entrada() / "ESTRIBOS.ZIR";
  std::filesystem::create_directories(obra);
  const std::filesystem::path ejemplo =
      fuzz::raiz_fuentes() / "data" / "ejemplos" / "planos" / "ESTRIBOS.ZIR";
  for (const auto& e : std::filesystem::directory_iterator(ejemplo))
    if (e.path().filename() != "ESTRIBOS.dat")
      fuzz::copia_archivo(e.path(), obra / e.path().filename());
  fuzz::escribe_entrada("ESTRIBOS.ZIR/ESTRIBOS.dat", datos, n);
  reinicia_menu_planos();
  reinicia_ajustes_dxf();
  AjustesEstribos = AjustesDatosEstribos{};
  VentanaEstribos = nullptr;
  CarpetaPrograma = fuzz::sistema_programa();
  fuzz::como_peticion([&] {
    carga_ajustes_dxf_inicio();
    abre_obra_planos((obra / "ESTRIBOS.dat").string());
    crea_dxf_estribos(BaseObra, false, CarpetaTrabajoPlanos);
  });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
  fuzz::prepara_entrada();
  reinicia_menu_planos();
  for (const char* e : kExtensionesEstribos)
    fuzz::escribe_entrada(std::string("OBRA") + e, datos, n);
  BaseObra = fuzz::sistema_entrada("OBRA");
  ArchivoDatos = BaseObra + ".DAT";
  ArchivoCpa = BaseObra + ".CPA";
  CarpetaProyecto = fuzz::sistema_entrada() + "\\";

  // The sizes the readers go on with: those of the file when they pass, else a small deck.
  int vanos = 0, divisiones = 0;
  bool leidos = false;
  fuzz::como_peticion([&] {
    lee_datos_generales_estribos(vanos, divisiones);
    leidos = true;
  });
  if (leidos && (vanos < 0 || vanos > kMaxLucesTablero || divisiones < 0 ||
                 static_cast<long long>(vanos) * divisiones + 1 > kMaxPuntosReplanteoEst ||
                 divisiones >= kMaxPuntosReplanteoEst))
    fuzz::falla("tamaños del tablero " + entero_a_texto(vanos) + " x " +
                entero_a_texto(divisiones));
  if (!leidos) vanos = divisiones = 2;

  auto d = std::make_unique<DatosEstribos>();
  lee_bloques_estribos(*d, vanos);
  lee_replanteo_estribos(*d, vanos, divisiones);
  lee_tablas_tablero(vanos, divisiones);
  dibuja_ejemplo_estribos(datos, n);
  return 0;
}
