// Fuzz target of the pier drawing programs' readers of the job's data file: the input is the data
// file "PILAS.dat" of the example job, whose other files (setting-out ".re1", ".re3", ".re6",
// section files ".INT", ".RIO" and the project file ".cpa") are copied beside it from
// data/ejemplos/planos/PILAS.ZIR; the pot-bearing catalogue is the program folder's. The deck's
// size is read, then the readers of every block for the first supports, of a support past the
// file's end and of the first drawings, each as a request of its own (the drawing list and the
// bearing listing under each of the two programs, which read them their own way); a count a
// reader returns must lie within its table. Then the intermediate record files are built from the
// blocks, as each program's run does first, and their counts must lie within their records; the
// hoop types and the reinforcement drawings' stretches are read over them. The drawing runs
// themselves are left out: each builds every pier's model again from these records, and an input
// took seconds under the sanitizers (the tests run them on the example).

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "common/archivo_texto.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"
#include "drawings/piers/archivos_cimentacion_pilas.hpp"
#include "drawings/piers/archivos_pilas.hpp"
#include "drawings/piers/armadura_pilas.hpp"
#include "drawings/piers/lectura_armadura_pilas.hpp"
#include "drawings/piers/lectura_pilas.hpp"
#include "drawings/piers/programa_pilas.hpp"
#include "drawings/shell/directorios_planos.hpp"
#include "drawings/shell/menu_planos.hpp"
#include "fuzz/ayuda_fuzz.hpp"

namespace {

namespace fs = std::filesystem;

// The bounds the readers keep (lectura_pilas.cpp): 999 spans, 100 000 deck sections, 100 piles a
// side, 10 bearings a support.
constexpr int kVanosPilasFuzz = 999;
constexpr int kSeccionesPilasFuzz = 100000;
constexpr int kPilotesLadoPilasFuzz = 100;

void dentro_pilas(long long valor, long long minimo, long long maximo, const std::string& que) {
  if (valor < minimo || valor > maximo)
    fuzz::falla(que + " fuera de " + std::to_string(minimo) + ".." + std::to_string(maximo) +
                ": " + std::to_string(valor));
}

void copia_companeros_pilas() {
  const fs::path origen = fuzz::raiz_fuentes() / "data" / "ejemplos" / "planos" / "PILAS.ZIR";
  fuzz::copia_carpeta_a_entrada(origen, "PILAS.dat");
}

// The readers of support s (a request each).
void lee_apoyo_pilas(int s) {
  const std::string n = " del apoyo " + std::to_string(s);
  fuzz::como_peticion([&] {
    dentro_pilas(lee_numero_apoyos_definitivos_pilas(s), 0, kMaxApoyosPila, "apoyos" + n);
  });
  // The pot's catalogue row, under the support's own bearing type (a pot: 2 to 4).
  fuzz::como_peticion([&] {
    const int tipo = lee_tipo_apoyo(s);
    const int pot = lee_numero_pot_apoyo(s);
    TValoresPot valores{};
    if (tipo >= 2 && tipo <= 4) lee_pot_lstpots(pot, tipo, valores);
  });
  fuzz::como_peticion([&] {
    lee_dato4_apoyo(s);
    lee_dato5_apoyo(s);
    lee_dato6_apoyo(s);
  });
  fuzz::como_peticion([&] {
    dentro_pilas(lee_pilotes_x_pilas(s), 0, kPilotesLadoPilasFuzz, "pilotes en x" + n);
    dentro_pilas(lee_pilotes_y_pilas(s), 0, kPilotesLadoPilasFuzz, "pilotes en y" + n);
    lee_pilotes_cimentacion_pilas(s);
  });
  fuzz::como_peticion([&] { lee_cimbra(s); });
  fuzz::como_peticion([&] { angulo_esviaje_pilas(s); });
  fuzz::como_peticion([&] {
    lee_cota_replanteo_re6_3(s);
    lee_cota_replanteo_re6_5(s);
  });
  fuzz::como_peticion([&] { lee_armadura_cimentacion_pilas(s); });
}

// The readers of the data file's blocks under the running program: every block, or only those
// the two programs read their own way (the drawing list, the bearing listing).
void lee_bloques_pilas(bool todos) {
  int apoyos = 0;
  bool leidos = false;
  fuzz::como_peticion([&] {
    const int vanos = lee_numero_vanos_pilas();
    dentro_pilas(vanos, 0, kVanosPilasFuzz, "vanos");
    const int divisiones = lee_divisiones_vano_pilas();
    dentro_pilas(static_cast<long long>(vanos) * divisiones + 1, 1, kSeccionesPilasFuzz,
                 "secciones del tablero");
    apoyos = lee_numero_apoyos_pilas();
    es_seccion_de_apoyo_pilas(divisiones + 1);
    leidos = true;
  });
  if (!leidos) apoyos = 3;
  if (todos) {
    for (int s = 1; s <= std::min(apoyos, 2); ++s) lee_apoyo_pilas(s);
    lee_apoyo_pilas(apoyos + 1);
    fuzz::como_peticion([] { lee_numero_perfiles_terreno_pilas(); });
    fuzz::como_peticion([] { lee_numero_dibujos_pilas(); });
  }
  int dibujos = 0;
  fuzz::como_peticion([&] { dibujos = lee_numero_pilas_dibujo(); });
  for (int i = 1; i <= std::min(std::max(dibujos, 1), 3); ++i) {
    fuzz::como_peticion([&] {
      lee_pila_dibujo(i);
      lee_numero_elementos_dibujo(i);
      std::string elementos;
      lee_elementos_dibujo(i, elementos);
    });
    fuzz::como_peticion([&] {
      lee_lineas_armadura_longitudinal_pilas(i);
      lee_tramos_armadura_transversal_pilas(i);
    });
  }
  fuzz::como_peticion([] {
    TArchivoTexto f;
    if (!abre_apoyos_re3_pilas(f)) return;
    double x = 0.0, y = 0.0, z = 0.0;
    for (int i = 0; i < 3; ++i) lee_apoyo_re3_pilas(f, x, y, z);
    f.cierra();
  });
  if (!todos) return;
  fuzz::como_peticion([] {
    lee_recubrimiento_armadura_pilas();
    lee_patilla_esperas_pilas();
    lee_hormigon_pilas();
    lee_hormigon_cimentacion_pilas();
  });
}

// The intermediate record files of both programs, built from the blocks as a run builds them
// first; a record's counts must lie within its tables.
void crea_registros_pilas() {
  int apoyos = 0;
  fuzz::como_peticion([&] { apoyos = lee_numero_apoyos_pilas(); });
  if (apoyos <= 0) return;
  fuzz::como_peticion([&] {
    crea_registros_armadura_pilas(apoyos);
    for (int s = 1; s <= std::min(apoyos, 3); ++s) {
      const std::string n = " del apoyo " + std::to_string(s);
      dentro_pilas(numero_secciones_pila(s), 0, kMaxSeccionesSF, "secciones" + n);
      dentro_pilas(numero_escalones_zapata(s), 0, kMaxEscalonesSZ, "escalones" + n);
      numero_fustes_pila(s);
      cota_cimentacion_pila(s);
      calcula_longitud_pilote(s);
      calcula_longitud_pilote_pilas(s);
      suma_cotas_sz(s);
    }
  });
  // The hoop types and the stretches of the reinforcement drawings.
  for (int tipo = 1; tipo <= 3; ++tipo)
    fuzz::como_peticion([&] {
      lee_grupos_transv_pilas(tipo);
      lee_diametro_transv_pilas(tipo);
      lee_separacion_transv_pilas(tipo);
      lee_lineas_grupo_transv_pilas(1, tipo);
      int i1 = 0, i2 = 0;
      lee_tramo_cerco_pilas(1, tipo, 1, i1, i2);
      lee_tramo_cerco_pilas(2, tipo, 2, i1, i2);
    });
  fuzz::como_peticion([] {
    busca_tramo_altura_pilas(1, 0.0);
    busca_tramo_altura_pilas(1, 5.0);
  });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
  fuzz::prepara_entrada();
  reinicia_menu_planos();
  copia_companeros_pilas();
  const std::string datos_pilas = fuzz::escribe_entrada("PILAS.dat", datos, n);
  abre_obra_planos(ruta_host(datos_pilas).string());
  // The data file's "**OPC" may name any project file: the example's stays the one read.
  ArchivoCpa = BaseObra + ".cpa";
  CarpetaPrograma = fuzz::sistema_programa();

  {
    ProgramaPilasActivo activo(ProgramaPilas::Armadura);
    lee_bloques_pilas(false);
  }
  ProgramaPilasActivo activo(ProgramaPilas::Geometria);
  lee_bloques_pilas(true);
  crea_registros_pilas();
  return 0;
}
