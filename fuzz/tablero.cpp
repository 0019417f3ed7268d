// Fuzz target of the deck drawing programs' readers of the job's data file (geometry, prestress
// and reinforcement): the input is the data file "TABLERO.dat" of the example job, whose other
// files (setting-out, section geometry, cable geometry and report, voids) are copied beside it
// from data/ejemplos/planos/TABLERO.ZIR. The general data are read first; the readers that take
// the deck's size run with the size they gave, as the programs do. A read that completes must
// leave its counts within their tables.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "common/lstcondp.hpp"
#include "common/texto.hpp"
#include "drawings/decks/datos_tablero.hpp"
#include "drawings/decks/lectura_geometria_tablero.hpp"
#include "drawings/decks/lectura_pretensado_tablero.hpp"
#include "drawings/decks/reinforcement/lectura_armadura_tablero.hpp"
#include "drawings/shell/menu_planos.hpp"
#include "fuzz/ayuda_fuzz.hpp"

namespace {

void dentro_tablero(bool cumple, const std::string& que, int valor) {
  if (!cumple) fuzz::falla(que + " fuera de su tabla: " + entero_a_texto(valor));
}

// The example job's files other than its data file, copied beside the input.
void copia_companeros_tablero() {
  const std::filesystem::path origen =
      fuzz::raiz_fuentes() / "data" / "ejemplos" / "planos" / "TABLERO.ZIR";
  fuzz::copia_carpeta_a_entrada(origen, "TABLERO.dat");
}

struct TablasTablero {
  Reg_LucesTablero luces;
  Reg_SeccionesTablero secciones;
  Reg_FamiliasCables familias;
  Reg_PlacasTablero placas;
  Reg_ArmaduraPasivaTransversal armadura;
  Reg_ListaBarras lista;
  Reg_SeccionesDibujo dibujo;
  TAbscisasSeccionesDibujo abscisas;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
  fuzz::prepara_entrada();
  reinicia_menu_planos();
  copia_companeros_tablero();
  ArchivoDatos = fuzz::escribe_entrada("TABLERO.dat", datos, n);
  BaseObra = fuzz::sistema_entrada("TABLERO");
  NombreObra = "TABLERO";
  CarpetaProyecto = fuzz::sistema_entrada() + "\\";
  CarpetaTrabajoPlanos = fuzz::sistema_entrada();

  auto t = std::make_unique<TablasTablero>();
  int vanos = 0, divisiones = 0;
  double entrega = 0.0;
  bool leidos = false;
  fuzz::como_peticion([&] {
    lee_datos_generales_tablero(vanos, divisiones, entrega);
    leidos = true;
  });
  if (leidos) {
    dentro_tablero(vanos >= 0 && vanos <= kMaxVanosTablero, "vanos", vanos);
    dentro_tablero(divisiones >= 0 && vanos * divisiones + 1 <= kMaxSeccionesTablero,
                   "divisiones", divisiones);
    fuzz::como_peticion([&] { lee_luces_tablero(vanos, divisiones, t->luces); });
    fuzz::como_peticion([&] { lee_secciones_tablero(vanos, divisiones, t->secciones); });
    fuzz::como_peticion([&] { lee_coordenadas_cables(vanos, divisiones, t->familias); });
    fuzz::como_peticion(
        [&] { lee_secciones_mixtas_dibujo(t->dibujo, divisiones, vanos, t->luces); });
  }
  fuzz::como_peticion([&] {
    lee_coordenadas_familias(t->familias);
    dentro_tablero(t->familias.numero_familias >= 0 &&
                       t->familias.numero_familias <= kMaxFamiliasCables,
                   "familias", t->familias.numero_familias);
    lee_angulos_familias(t->familias);
    lee_cantidad_cables(t->familias);
    int total = 0, maximo = 0;
    lee_maximo_cables_familia(t->familias.numero_familias, total, maximo);
    lee_orden_tesado(total);
  });
  fuzz::como_peticion([&] { lee_placas_anclaje(t->placas); });
  fuzz::como_peticion([&] {
    int numero = 0;
    lee_num_familias_pretensado(numero);
    lee_num_secciones_pretensado(numero);
    lee_num_secciones_geometria(numero);
    lee_num_grupos_aligeramiento(numero);
  });
  fuzz::como_peticion([&] {
    int grupos = 0, huecos = 0, tramos = 0;
    cuenta_aligeramientos_tablero(grupos, huecos, tramos);
  });
  fuzz::como_peticion([&] { lee_secciones_dibujo_geometria(t->dibujo); });
  fuzz::como_peticion([&] { lee_ancho_riostra_tablero(t->secciones); });
  // Reinforcement.
  fuzz::como_peticion([&] {
    int numero = 0;
    lee_num_secc_arm_transversal(numero);
    lee_num_secc_arm_riostra(numero);
    lee_num_secc_dibujar_armado(numero);
    lee_num_tipos_arm_transversal(numero);
    lee_tipologia_puente(numero);
  });
  fuzz::como_peticion([&] {
    lee_situacion_secc_int(t->armadura);
    lee_situacion_secc_riostra(t->armadura);
  });
  fuzz::como_peticion([&] {
    int numero = 0;
    lee_tipologia_secc_transversal(8, numero, t->armadura);
  });
  for (auto lectura : {lee_zona_central_cara_inferior, lee_torsion_lateral,
                       lee_voladizo_izquierdo_cara_inferior, lee_voladizo_derecho_cara_inferior})
    fuzz::como_peticion([&] { lectura(t->lista); });
  fuzz::como_peticion([&] {
    int numero = 0;
    lee_abscisas_secciones_dibujo(numero, t->abscisas);
  });
  return 0;
}
