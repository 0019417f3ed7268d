// The interaction diagrams of the ULS page as the user asks for them, on a headless main window,
// for a welded I of S 355 whose three plates are slender (flanges 400 x 15, web 1200 x 10 mm),
// kept in a project of a temporary folder. Both must stay interactive: well under a second for
// P = 30.
//  - BM_DiagramaNMy, the button "(N+My),Rd" of the tab "N-My": one run classifies the section and
//    finds a failure plane for every point of both branches (P points each), after the two axial
//    checks.
//  - BM_DiagramaMyMz, the "ELU" menu's "(My-Mz)|N" at N = 0: after the two axial checks, for each
//    of 2 P directions (two half turns) the section is turned, classified and its failure plane
//    found. The counter "puntos" is the curve's rows, 2 P.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "common/avisos.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "handbook/proyectos.hpp"
#include "handbook/ventanas/elu_els/frame_elu0.hpp"
#include "handbook/ventanas/elu_els/frames_elu.hpp"
#include "handbook/ventanas/golt_f1.hpp"
#include "handbook/ventanas/mensajes_golt.hpp"
#include "handbook/ventanas/secciones/secciones_golt.hpp"
#include "handbook/ventanas/textos_idioma.hpp"
#include "section/seccion.hpp"
#include "ui/controles.hpp"
#include "ui/dataset.hpp"
#include "ui/servicios.hpp"

namespace {

namespace fs = std::filesystem;

// Closed rectangle outline with positive area for z downwards.
parte& anade_rectangulo(TSeccion& s, double y0, double z0, double b, double h) {
  const int n = ++s.datos.num_partes;
  parte& p = s.datos.partes[n];
  p.tipo = u'X';
  p.ley = 1;
  const double ys[5] = {y0, y0, y0 + b, y0 + b, y0};
  const double zs[5] = {z0, z0 + h, z0 + h, z0, z0};
  for (int i = 1; i <= 5; ++i) {
    p.y[i] = ys[i - 1];
    p.z[i] = zs[i - 1];
  }
  p.num_puntos = 5;
  p.material = "S355";
  p.es_chapa = true;
  p.chapa_compacta = false;
  return p;
}

// The welded I as SeccionPrincipal, written to <obra>\Secciones and read back, its law in
// <obra>\Materiales.
void prepara_seccion(const fs::path& obra) {
  fs::create_directories(obra / "Secciones");
  fs::create_directories(obra / "Materiales");
  delete app::SeccionPrincipal;
  app::SeccionPrincipal = new TSeccion;
  TSeccion& s = *app::SeccionPrincipal;
  s.materiales.carpeta = ruta_sistema(obra / "Materiales") + "\\";
  s.materiales.DefineAceroArmaduraB(1, "", 210000.0, 355.0, 10.0, 1.0);
  s.materiales.leyes[1].nombre = "S355";
  s.materiales.leyes[1].resistencia = 355000.0;
  s.materiales.leyes[1].peso_especifico = 78.5;
  s.materiales.EscribeMaterial(1);
  auto ala = [&](double z0) {
    parte& p = anade_rectangulo(s, -0.20, z0, 0.40, 0.015);
    p.chapa_c1 = p.chapa_c2 = 0.195;
    p.chapa_eint1 = 0.010;
    p.chapa_e1 = 0.015;
    p.chapa_bt = 0.40;
  };
  ala(0.0);
  parte& alma = anade_rectangulo(s, -0.005, 0.015, 0.010, 1.20);
  alma.chapa_b1 = 1.20;
  alma.chapa_e1 = 0.010;
  alma.chapa_bt = 1.20;
  ala(1.215);
  s.datos.nombre = "ISOLD";
  // The kind of a parametric welded I: the reader keeps its ordinates as written.
  s.datos.tipo = "IPM";
  s.carpeta_seccion = ruta_sistema(obra / "Secciones") + "\\";
  s.nombre_archivo = "ISOLD.SEC";
  s.EscribeSeccionGolt(false, false);
  s.LeeArchivoSec(true, "", false, true);
  // The project's compactness file marks the three plates slender, so that the ticked box of the
  // tab reduces them.
  fs::create_directories(obra / "Secciones" / "Auxiliar");
  s.EscribeCompacidad(app::CarpetaProyectoActual + "SECCIONES\\AUXILIAR\\COMPACIDAD.ACT");
}

void BM_DiagramaNMy(benchmark::State& estado) {
  const fs::path obra = fs::temp_directory_path() / "handbook_bench" / "obra";
  app::CarpetaProyectoActual = ruta_sistema(obra) + "\\";
  prepara_seccion(obra);
  app::PuntosDiagramaNM = static_cast<int>(estado.range(0));
  app::TGOLTF1 ventana;
  // The page "ELU" opened from its menu, as before any check; its general-data frame gives the
  // first button the checks run.
  ventana.ELU1->OnClick();
  app::calculo_general_elu() = [] { app::FrameDatosGenerales->ToolButton2Click(); };
  ventana.CheckBoxIntNMy1->Checked = true;
  for (auto _ : estado) ventana.ToolButton97->OnClick();
  estado.counters["puntos"] = ventana.FrameInteraccion != nullptr
                                  ? benchmark::Counter(static_cast<double>(
                                        ventana.FrameInteraccion->ClientDataSetIntNM1
                                            ->RecordCount()))
                                  : benchmark::Counter(0.0);
  app::calculo_general_elu() = nullptr;
  app::FrameDatosGenerales = nullptr;
  delete app::SeccionPrincipal;
  app::SeccionPrincipal = nullptr;
}

BENCHMARK(BM_DiagramaNMy)->Arg(10)->Arg(30)->Unit(benchmark::kMillisecond);

void BM_DiagramaMyMz(benchmark::State& estado) {
  const fs::path obra = fs::temp_directory_path() / "handbook_bench" / "obra";
  app::CarpetaProyectoActual = ruta_sistema(obra) + "\\";
  prepara_seccion(obra);
  // The turned sections are built in the auxiliary one.
  const bool propia_auxiliar = app::SeccionParametrica == nullptr;
  if (propia_auxiliar) app::SeccionParametrica = new TSeccion;
  app::PuntosDiagramaNM = static_cast<int>(estado.range(0));
  app::TGOLTF1 ventana;
  ventana.ELU1->OnClick();
  app::calculo_general_elu() = [] { app::FrameDatosGenerales->ToolButton2Click(); };
  for (auto _ : estado) ventana.FlexinCompuestaEsviada1->OnClick();
  estado.counters["puntos"] = ventana.FrameMyMz != nullptr
                                  ? benchmark::Counter(static_cast<double>(
                                        ventana.FrameMyMz->ClientDataSetIntNM1->RecordCount()))
                                  : benchmark::Counter(0.0);
  app::calculo_general_elu() = nullptr;
  app::FrameDatosGenerales = nullptr;
  if (propia_auxiliar) {
    delete app::SeccionParametrica;
    app::SeccionParametrica = nullptr;
  }
  delete app::SeccionPrincipal;
  app::SeccionPrincipal = nullptr;
}

BENCHMARK(BM_DiagramaMyMz)->Arg(10)->Arg(30)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // A headless run: messages are recorded, the searches' logs and the section files stay in a
  // temporary folder, the program folder is the repository's, the interface and message texts
  // are numbered placeholders (the grid titles come from the Spanish language file).
  const fs::path carpeta = fs::temp_directory_path() / "handbook_bench";
  fs::create_directories(carpeta);
  fija_carpeta_actual(ruta_sistema(carpeta));
  instala_servicio_avisos(nullptr);
  CarpetaPrograma = ruta_sistema(fs::path(CARPETA_DATOS));
  app::ArchivoTextos = CarpetaPrograma + "\\IDIOMAS\\textos.esp.txt";
  ui::instala_servicios(nullptr);
  for (int i = 0; i < 250; ++i) {
    app::TextosIdioma.Add("t" + std::to_string(i));
    app::MensajesUniones.Add("m" + std::to_string(i));
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
