// The composite-bridge main window after the program's own start-up ("golt zevu"): opening a job
// from the dialog (the job's names, the option block, the impact data and the live-load options
// put back), a cancelled dialog that keeps the job open, "Ejecutar" before any job, and the whole
// pre-process on a small job (data/zevu/): its progress list, its final message and the files of
// every step, none of them empty; the readers' trace "ZIR.LOG" only under the debug listings.
//
// The job is that of the composite engine's chained test (two spans of 20 and 25 m, ten bars a
// span, three section types, two steel phases) with an option block naming its CPA file
// "hipotesis.CPA" (frame-program jobs in the job's folder), the shear limits and the check,
// serviceability and elevation combinations of the frame-program generator, and the section file
// the user gives beside the job: "obra.res" (**CARACT_GEOM, the braking eccentricities). The deck
// depths ".Canto" the pre-process writes itself (the effective sections, before the wind reads
// them).
//
// Also: a pre-process that stops (on its data, stopped by the user, or in a folder the user
// cannot write) leaves none of its files and says so in the status bar, one that ends well leaves
// none of its scratch files, and "golt zevu <archivo>" opens the job with the window.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/inicio.hpp"
#include "app/programas.hpp"
#include "bridges/composite/generacion_km.hpp"
#include "bridges/composite/modelo_tablero.hpp"
#include "bridges/composite/numeracion_km.hpp"
#include "bridges/composite/pesos_tablero.hpp"
#include "bridges/composite/ventanas/preproceso_zevu.hpp"
#include "bridges/composite/ventanas/ventana_zevu.hpp"
#include "common/archivo_texto.hpp"
#include "common/archivos_calculo.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "common/tests/ayuda_detencion.hpp"
#include "common/tests/ayuda_sin_escritura.hpp"
#include "handbook/ventanas/tests/ayuda_prontuario.hpp"
#include "ui/ejecucion_ventana.hpp"
#include "ui/servicios.hpp"
#include "ventanas_comunes/pantalla_rud.hpp"

namespace {

namespace fs = std::filesystem;
using bridges::composite::TQVpZEVU1Form1;

// Every file and folder below `obra`, by its path relative to it.
std::set<std::string> nombres_en(const fs::path& obra) {
  std::set<std::string> nombres;
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(obra))
    nombres.insert(fs::relative(e.path(), obra).generic_string());
  return nombres;
}

// The values of the pre-process that live outside the deck model, as a new program has them.
void zevu_limpia_globales() {
  reinicia_opciones_sobrecarga_zevu();
  TipoImpacto = SubtipoImpacto = 0;
  ParametroImpacto1 = ParametroImpacto2 = 0.0;
  ConsideraSismo = false;
  reinicia_numeracion_km();
}

class zevu_Ventana : public PruebaAppArrancada {
 protected:
  void SetUp() override {
    PruebaAppArrancada::SetUp();
    zevu_limpia_globales();
  }
  void TearDown() override {
    zevu_limpia_globales();
    PruebaAppArrancada::TearDown();
  }

  // The start-up of "golt zevu": its window, shown.
  TQVpZEVU1Form1* zevu_arranca() {
    app::arranca_programa();
    // The program folder's tables (the material laws of the sections) as golt finds them.
    CarpetaPrograma = ruta_sistema(fs::path(RAIZ_FUENTES) / "data");
    const app::PeticionPrograma p = app::interpreta_argumentos({"zevu"});
    EXPECT_TRUE(p.error.empty()) << p.error;
    auto* v = dynamic_cast<TQVpZEVU1Form1*>(app::ventana_programa(p.programa));
    EXPECT_NE(v, nullptr);
    EXPECT_EQ(v, bridges::composite::QVpZEVU1Form1);
    if (v != nullptr) v->Show();
    return v;
  }

  // The job of data/zevu copied into `carpeta` (host), the data file under `nombre`.
  fs::path zevu_copia_obra(const fs::path& carpeta, const std::string& nombre = "obra.CPA") {
    fs::create_directories(carpeta);
    const fs::path datos = fs::path(DATOS_PRUEBA) / "zevu";
    for (const char* f : {"hipotesis.CPA", "obra.re1", "obra.res"})
      fs::copy_file(datos / f, carpeta / f);
    fs::copy_file(datos / "obra.CPA", carpeta / nombre);
    return carpeta / nombre;
  }

  // "Archivo / Abrir" answered with `respuesta` (nothing: cancelled).
  static void zevu_abre(TQVpZEVU1Form1& v, std::optional<std::string> respuesta) {
    ui::servicios_registrados().archivos.push_back(std::move(respuesta));
    v.Abrir1->Click();
  }

  static std::vector<std::string> zevu_avisos() { return ui::servicios_registrados().avisos(); }

  // The lines of a text file (host path) through the suite's codec.
  static std::vector<std::string> zevu_lineas(const fs::path& ruta) {
    std::vector<std::string> l;
    TArchivoTexto f;
    f.asigna(ruta_sistema(ruta));
    if (!f.abre_lectura()) return l;
    while (!f.fin_archivo()) l.push_back(f.lee_linea());
    return l;
  }
};

// Opening a job: the names come from the file chosen, whichever form the dialog gives it in.
TEST_F(zevu_Ventana, AbrirFijaLaObraDesdeElArchivoElegido) {
  struct Caso {
    const char* descripcion;
    const char* carpeta;  // inside the temporary folder
    const char* archivo;
    bool forma_host;      // the dialog answers with the host's path ("/"), else the system's
    const char* nombre;   // NombreObra expected
  };
  const Caso casos[] = {
      {"nombre con dos puntos, ruta del sistema", "OBRAS", "PUENTE.A.CPA", false, "PUENTE"},
      {"ruta del anfitrión con \"/\"", "obras/puente 2", "obra.CPA", true, "obra"},
      {"sin extensión", "x", "viaducto", true, "viaducto"},
  };
  TQVpZEVU1Form1* v = zevu_arranca();
  ASSERT_NE(v, nullptr);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.descripcion);
    ui::servicios_registrados().limpia();
    // What the previous job left: options of its own and a log with lines.
    IndicadorSobrecargasB = true;
    CoefMultsc = 1.3;
    CoefMultCarro = 1.2;
    PesoRigidizadores = 70.0;
    const fs::path carpeta = carpeta_ / c.carpeta;
    const fs::path archivo = zevu_copia_obra(carpeta, c.archivo);
    {
      TArchivoTexto f;
      f.asigna(ruta_sistema(carpeta / "ZIR.LOG"));
      ASSERT_TRUE(f.crea());
      f.escribe_linea("de una obra anterior");
      f.cierra();
    }
    zevu_abre(*v, c.forma_host ? archivo.string() : ruta_sistema(archivo));
    EXPECT_EQ(zevu_avisos(), std::vector<std::string>{});

    const std::string sistema = ruta_sistema(carpeta) + "\\";
    EXPECT_EQ(ArchivoDatos, ruta_sistema(archivo));
    EXPECT_EQ(CarpetaProyecto, sistema);
    EXPECT_EQ(NombreObra, c.nombre);
    EXPECT_EQ(TituloObra, c.nombre);
    EXPECT_EQ(BaseObra, sistema + c.nombre);
    EXPECT_EQ(CarpetaListado, sistema);
    // No trace unasked: the log of an earlier job stays as it was.
    EXPECT_EQ(zevu_lineas(carpeta / "ZIR.LOG"), std::vector<std::string>{"de una obra anterior"});
    // "**OPC": the CPA file as written, the frame-program jobs in the project (a blank line).
    EXPECT_EQ(ArchivoCpa, "hipotesis.CPA");
    EXPECT_EQ(CarpetaKalmor, sistema);
    EXPECT_EQ(ArchivoCpaZir, ArchivoCpa);
    EXPECT_EQ(CarpetaTrabajoKalmor, CarpetaKalmor);
    EXPECT_FALSE(CpaImbricado);
    // "**IMPACTO" 0.
    EXPECT_EQ(TipoImpacto, 0);
    EXPECT_FALSE(IndicadorSobrecargasB);
    EXPECT_EQ(CoefMultsc, 1.0);
    EXPECT_EQ(CoefMultCarro, 1.0);
    EXPECT_EQ(PesoRigidizadores, 50.0);
    // On screen: the path as the user reads it, and the file's text.
    EXPECT_EQ(v->Label1->Caption, "Obra: " + ruta_pantalla(ruta_sistema(archivo)));
    ASSERT_GT(v->DBRichEdit1->Lines.Count(), 0);
    EXPECT_EQ(v->DBRichEdit1->Lines[1], "**OPC");
    EXPECT_TRUE(v->obra_abierta());
  }
}

// A cancelled dialog ends "Abrir" with the job that was open, its options included; "Ejecutar"
// still works on it.
TEST_F(zevu_Ventana, AbrirCanceladoConservaLaObraAbierta) {
  TQVpZEVU1Form1* v = zevu_arranca();
  ASSERT_NE(v, nullptr);
  const fs::path archivo = zevu_copia_obra(carpeta_ / "obra1");
  zevu_abre(*v, archivo.string());
  ASSERT_TRUE(v->obra_abierta());
  const std::string etiqueta = v->Label1->Caption;
  CoefMultsc = 1.4;
  PesoRigidizadores = 65.0;

  zevu_abre(*v, std::nullopt);
  EXPECT_EQ(zevu_avisos(), std::vector<std::string>{});
  EXPECT_EQ(ArchivoDatos, ruta_sistema(archivo));
  EXPECT_EQ(NombreObra, "obra");
  EXPECT_EQ(CarpetaProyecto, ruta_sistema(carpeta_ / "obra1") + "\\");
  EXPECT_EQ(CoefMultsc, 1.4);
  EXPECT_EQ(PesoRigidizadores, 65.0);
  EXPECT_EQ(v->Label1->Caption, etiqueta);
  EXPECT_TRUE(v->obra_abierta());
}

// Before a job is opened "Ejecutar" says so and runs nothing: no log, no list, no model.
TEST_F(zevu_Ventana, EjecutarSinObraAvisaYNoHaceNada) {
  TQVpZEVU1Form1* v = zevu_arranca();
  ASSERT_NE(v, nullptr);
  ASSERT_NE(PantallaRUd, nullptr);
  PantallaRUd->RichEditResultados->Lines.Add("lo que había");
  v->Ejecutar1->Click();
  EXPECT_EQ(zevu_avisos(), std::vector<std::string>{bridges::composite::kMensajeSinObraZevu});
  EXPECT_FALSE(TrazaZir);
  EXPECT_EQ(PantallaRUd->RichEditResultados->Lines.Count(), 1);
  EXPECT_EQ(v->RichEdit1->Lines.Count(), 0);
  EXPECT_TRUE(fs::is_empty(carpeta_));
}

// Nor does any post-process item: each says so once and leaves no file.
TEST_F(zevu_Ventana, PosprocesoSinObraAvisaYNoHaceNada) {
  TQVpZEVU1Form1* v = zevu_arranca();
  ASSERT_NE(v, nullptr);
  for (ui::MenuItem* item : {v->Clculo1, v->Flexin1, v->Contraflechas1, v->ResultadosGrficos1}) {
    ui::servicios_registrados().limpia();
    item->Click();
    EXPECT_EQ(zevu_avisos(), std::vector<std::string>{bridges::composite::kMensajeSinObraZevu})
        << item->Caption;
  }
  EXPECT_TRUE(fs::is_empty(carpeta_));
}

// The whole pre-process on the job: the progress list, the final message and the files of every
// step, from the section tables to the frame-program models and the general-data listing.
TEST_F(zevu_Ventana, EjecutarHaceElPreprocesoCompleto) {
  TQVpZEVU1Form1* v = zevu_arranca();
  ASSERT_NE(v, nullptr);
  const fs::path obra = carpeta_ / "obra";
  zevu_abre(*v, zevu_copia_obra(obra).string());
  ASSERT_TRUE(v->obra_abierta());
  ui::servicios_registrados().limpia();

  v->Ejecutar1->Click();
  EXPECT_EQ(zevu_avisos(), std::vector<std::string>{kFinPreprocesoZevu});

  // The list: steps 1 to 7 on their lines, lines 8 to 10 empty, then the progress of the loads
  // and materials readers of step 7.
  const ui::Cadenas& lista = PantallaRUd->RichEditResultados->Lines;
  ASSERT_GE(lista.Count(), 10);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(lista[i], kLineasPreprocesoZevu[i]) << i;
  for (int i = 7; i < 10; ++i) EXPECT_EQ(lista[i], "") << i;
  EXPECT_GT(lista.Count(), 10);
  // The deck-model reading logs in the window's own log; the status texts carry "Mensaje: ".
  EXPECT_GT(v->RichEdit1->Lines.Count(), 0);
  const std::string& estado = v->StatusBar2->Panels[0].Text;
  EXPECT_EQ(estado.rfind("Mensaje: ", 0), 0u) << estado;

  // What the steps read: the live-load options, the structural steel modulus; no trace unasked.
  EXPECT_EQ(PesoRigidizadores, 70.0);
  EXPECT_FALSE(TrazaZir);
  EXPECT_FALSE(fs::exists(obra / "ZIR.LOG"));
  EXPECT_EQ(ModuloAcero, ModuloArmadura);
  EXPECT_EQ(NumeroVanos, 2);
  EXPECT_EQ(CarpetaTrabajoKalmor, ruta_sistema(obra) + "\\");

  // The files of each step: the deck reading (the concrete strengths per phase, the geometry of
  // the sections), the section tables, the shear-lag factors, the effective sections, the two
  // time-dependent models, every frame-program set with its run script, the general-data listing.
  for (const char* f :
       {"obra.FCK", "obra.INT", "obra.RIO", "obraSECB.RES", "obraSECF.RES", "obraSECM.RES",
        "obraARCP.RES", "obraARAP.RES", "obraARRAS.RES", "obraEFBR.RES", "SECINIEF.MIX",
        "SECFINEF.MIX", "obraNF.$VM/obraN.MTA", "obraNF.$VM/obraN.VMR", "obraF.$VM/obraF.MTA",
        "obraF.$VM/obraF.VMR", "ZIR.$SG/obratab.$KM/kms.inp", "ZIR.$SG/obratab.$KM/bat.bat",
        "ZIR.$SG/obrapl.$KM/kms.inp", "ZIR.$SG/obrasvf.$KM/kms.inp",
        "ZIR.$SG/obrasvnf.$KM/kms.inp", "ZIR.$SG/obracrf.$KM/kms.inp",
        "ZIR.$SG/obracrnf.$KM/kms.inp", "obra.DAT"})
    EXPECT_TRUE(fs::exists(obra / f)) << f;
  // The general-data listing of the end replaces that of the deck reading.
  EXPECT_FALSE(zevu_lineas(obra / "obra.DAT").empty());
  // The scratch files of the run are gone; the temperature table the post-process reads stays.
  for (const char* f : {"obra.&&&", "HIPTEMP.AUX"}) EXPECT_FALSE(fs::exists(obra / f)) << f;
  EXPECT_TRUE(fs::exists(obra / "HIPTEMP.RES"));
  // Every file written holds something.
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(obra)) {
    if (e.is_regular_file()) {
      EXPECT_GT(e.file_size(), 0u) << e.path();
    }
  }
  EXPECT_EQ(v->StatusBar2->Panels[0].Text, std::string("Mensaje: ") + kFinPreprocesoZevu);
}

// Asked for the debug listings (GOLT_DEPURACION=1), opening a job starts "ZIR.LOG" empty and the
// pre-process traces its readers there: the openings, the header searches and the defaults of
// the optional blocks the job lacks.
TEST_F(zevu_Ventana, ConDepuracionElPreprocesoDejaSuTraza) {
  struct Depuracion {
    Depuracion() { setenv("GOLT_DEPURACION", "1", 1); }
    ~Depuracion() { unsetenv("GOLT_DEPURACION"); }
  } depuracion;
  TQVpZEVU1Form1* v = zevu_arranca();
  ASSERT_NE(v, nullptr);
  const fs::path obra = carpeta_ / "obra";
  zevu_abre(*v, zevu_copia_obra(obra).string());
  ASSERT_TRUE(v->obra_abierta());
  ASSERT_TRUE(fs::exists(obra / "ZIR.LOG"));
  EXPECT_EQ(fs::file_size(obra / "ZIR.LOG"), 0u);

  v->Ejecutar1->Click();
  EXPECT_EQ(zevu_avisos(), std::vector<std::string>{kFinPreprocesoZevu});
  EXPECT_TRUE(TrazaZir);
  const std::vector<std::string> log = zevu_lineas(obra / "ZIR.LOG");
  auto hay = [&log](const std::string& texto) {
    for (const std::string& l : log)
      if (l.find(texto) != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(hay("Abriendo archivo "));
  EXPECT_TRUE(hay("Buscando cabecera "));
  EXPECT_TRUE(hay("cabecera [d COEFICIENTES MULTIPLICADORES DE SOBRECARGAS] no encontrada"));
  // The run's scratch files stay too, for the one who asked.
  for (const char* f : {"obra.&&&", "HIPTEMP.AUX"}) EXPECT_TRUE(fs::exists(obra / f)) << f;
}

// Run as a user the folder refuses: a suite of its own, which CTest lists as skipped where
// the machine cannot switch user.
class zevu_VentanaSinEscritura : public zevu_Ventana {};

// A pre-process in a job folder the user cannot write (run as a user the folder refuses): the
// first file it cannot create is named with the cause in one box, the status bar gives that box
// as the reason of the stop, no second box repeats the same file as "not open", and the folder
// is as it was.
TEST_F(zevu_VentanaSinEscritura, EnUnaCarpetaSinPermisoDeEscrituraUnSoloMensajeConSuCausa) {
  TQVpZEVU1Form1* v = zevu_arranca();
  ASSERT_NE(v, nullptr);
  const fs::path obra = carpeta_ / "obra";
  zevu_abre(*v, zevu_copia_obra(obra).string());
  ASSERT_TRUE(v->obra_abierta());
  const auto contenido = [&obra] { return nombres_en(obra); };
  const std::set<std::string> antes = contenido();
  quita_escritura(obra);
  const auto r = textos_sin_escritura([&] {
    ui::servicios_registrados().limpia();
    v->Ejecutar1->Click();
    std::vector<std::string> vistos = zevu_avisos();
    vistos.push_back(v->StatusBar2->Panels[0].Text);
    return vistos;
  });
  devuelve_escritura(obra);
  if (!r) GTEST_SKIP() << "no se puede correr como un usuario sin privilegios";
  const std::vector<std::string> vistos = *r;
  ASSERT_EQ(vistos.size(), 2u) << testing::PrintToString(vistos);
  EXPECT_EQ(vistos[0].rfind("Error numero 5 (acceso denegado) en la creación del fichero " +
                                ruta_pantalla(ruta_sistema(obra)),
                            0),
            0u)
      << vistos[0];
  EXPECT_EQ(vistos[1],
            "Mensaje: Preproceso detenido (" + vistos[0] + "): " + kSinArchivosEjecucion);
  EXPECT_EQ(contenido(), antes);
}

// A pre-process that stops on the way (here in the frame-program models, the last step, for the
// shear limits the job lacks) takes away every file and folder it had written, keeps what was
// there before, and ends the status bar with why it stopped.
TEST_F(zevu_Ventana, UnPreprocesoDetenidoNoDejaNingunoDeSusArchivos) {
  TQVpZEVU1Form1* v = zevu_arranca();
  ASSERT_NE(v, nullptr);
  const fs::path obra = carpeta_ / "obra";
  const fs::path archivo = zevu_copia_obra(obra);
  {
    std::string datos;
    {
      std::ifstream f(archivo, std::ios::binary);
      datos.assign(std::istreambuf_iterator<char>(f), {});
    }
    const std::string bloque = "**TENSIONES_TANGENCIALES_MIXTAS\r\n1.2 0.8\r\n";
    const auto p = datos.find(bloque);
    ASSERT_NE(p, std::string::npos);
    datos.erase(p, bloque.size());
    std::ofstream(archivo, std::ios::binary) << datos;
    std::ofstream(obra / "notas.txt", std::ios::binary) << "del usuario\r\n";
  }
  const auto contenido = [&obra] { return nombres_en(obra); };
  const std::set<std::string> antes = contenido();
  zevu_abre(*v, archivo.string());
  ASSERT_TRUE(v->obra_abierta());
  ui::servicios_registrados().limpia();

  v->Ejecutar1->Click();
  const std::vector<std::string> avisos = zevu_avisos();
  ASSERT_EQ(avisos.size(), 1u);
  // It got as far as the frame-program models.
  EXPECT_EQ(PantallaRUd->RichEditResultados->Lines[6], kLineasPreprocesoZevu[6]);
  EXPECT_EQ(contenido(), antes);
  EXPECT_EQ(v->StatusBar2->Panels[0].Text, "Mensaje: Preproceso detenido (" + avisos[0] +
                                               "): " + kSinArchivosEjecucion);
}

// The user stops the pre-process half way, by "Detener" or by the window's close box: asked and
// answered yes, it stops at its next report, takes away every file and folder it had written by
// then and says so in the status bar; the window stays open, "Detener" stands disabled again, and
// the next run goes to its end.
TEST_F(zevu_Ventana, ElUsuarioDetieneElPreprocesoYLaVentanaSigueSirviendo) {
  TQVpZEVU1Form1* v = zevu_arranca();
  ASSERT_NE(v, nullptr);
  const fs::path obra = carpeta_ / "obra";
  const fs::path archivo = zevu_copia_obra(obra);
  const auto contenido = [&obra] { return nombres_en(obra); };
  zevu_abre(*v, archivo.string());
  ASSERT_TRUE(v->obra_abierta());
  const std::set<std::string> antes = contenido();
  EXPECT_FALSE(v->Detener->Enabled);

  constexpr int kInforme = 40;  // the report at which the user acts, half way through the run
  for (const bool con_cierre : {false, true}) {
    SCOPED_TRACE(con_cierre ? "cierre" : "Detener");
    ui::servicios_registrados().limpia();
    ui::servicios_registrados().respuestas.push_back(ui::mrYes);
    std::size_t escritos = 0;
    {
      AccionDuranteEjecucion usuario(kInforme, [&] {
        escritos = contenido().size() - antes.size();
        if (con_cierre)
          v->Close();
        else
          v->Detener->Click();
      });
      v->Ejecutar1->Click();
      ASSERT_GE(usuario.informes, kInforme);
    }
    EXPECT_GT(escritos, 0u);  // it had written files when it was stopped
    EXPECT_EQ(contenido(), antes);
    EXPECT_EQ(v->StatusBar2->Panels[0].Text,
              "Mensaje: Preproceso detenido (a petición del usuario): no queda ningún archivo "
              "de esta ejecución.");
    EXPECT_EQ(zevu_avisos(), std::vector<std::string>{});
    const auto preguntas = ui::servicios_registrados().de_clase(ui::ClasePedido::CajaMensaje);
    ASSERT_EQ(preguntas.size(), 1u);
    EXPECT_EQ(preguntas[0].texto, ui::texto_pregunta_detencion("Preproceso"));
    EXPECT_TRUE(v->Visible);
    EXPECT_FALSE(ui::Application().terminada());
    EXPECT_FALSE(v->Detener->Enabled);
  }

  // The next run, left alone, goes to its end: it made more reports than the stopped ones had.
  ui::servicios_registrados().limpia();
  AccionDuranteEjecucion contador;
  v->Ejecutar1->Click();
  EXPECT_EQ(zevu_avisos(), std::vector<std::string>{kFinPreprocesoZevu});
  EXPECT_GT(contador.informes, 2 * kInforme);
  EXPECT_TRUE(fs::exists(obra / "obra.DAT"));
  EXPECT_EQ(v->StatusBar2->Panels[0].Text, std::string("Mensaje: ") + kFinPreprocesoZevu);
}

// "golt zevu <archivo>": the file is checked when it is given and the window opens it, as its
// "Abrir" would, when it is shown after the start-up; a file that cannot be read refuses the
// start with its message and leaves no job to open.
TEST_F(zevu_Ventana, ElArchivoDadoTrasElNombreSeAbreConLaVentana) {
  const fs::path archivo = zevu_copia_obra(carpeta_ / "obra");
  struct Caso {
    std::vector<std::string> argumentos;
    std::string error;
  };
  const std::string falta = (carpeta_ / "no hay.CPA").string();
  const Caso rechazos[] = {
      {{"zevu", falta},
       "golt: Error 2 (no existe el fichero) en la apertura del fichero " + falta + "\n"},
      {{"zevu", (carpeta_ / "obra").string()},
       "golt: Error 5 (acceso denegado) en la apertura del fichero " +
           (carpeta_ / "obra").string() + "\n"},
  };
  for (const Caso& c : rechazos) {
    const app::PeticionPrograma r = app::interpreta_argumentos(c.argumentos);
    EXPECT_EQ(r.programa, nullptr);
    EXPECT_EQ(r.error, c.error);
    EXPECT_EQ(bridges::composite::obra_inicial_zevu(), "");
  }
  const app::PeticionPrograma sobran =
      app::interpreta_argumentos({"zevu", archivo.string(), archivo.string()});
  EXPECT_NE(sobran.error.find("sobran argumentos"), std::string::npos) << sobran.error;

  // As main() does: the arguments first, then the start-up and the window shown.
  const app::PeticionPrograma p = app::interpreta_argumentos({"zevu", archivo.string()});
  ASSERT_TRUE(p.error.empty()) << p.error;
  app::arranca_programa();
  CarpetaPrograma = ruta_sistema(fs::path(RAIZ_FUENTES) / "data");
  auto* v = dynamic_cast<TQVpZEVU1Form1*>(app::ventana_programa(p.programa));
  ASSERT_NE(v, nullptr);
  EXPECT_FALSE(v->obra_abierta());
  v->Show();
  EXPECT_EQ(zevu_avisos(), std::vector<std::string>{});
  ASSERT_TRUE(v->obra_abierta());
  EXPECT_EQ(ArchivoDatos, ruta_sistema(archivo));
  EXPECT_EQ(NombreObra, "obra");
  EXPECT_EQ(v->Label1->Caption, "Obra: " + ruta_pantalla(ruta_sistema(archivo)));
  EXPECT_EQ(v->DBRichEdit1->Lines[1], "**OPC");
  EXPECT_EQ(bridges::composite::obra_inicial_zevu(), "");
  // Its pre-process runs on it.
  v->Ejecutar1->Click();
  EXPECT_EQ(zevu_avisos(), std::vector<std::string>{kFinPreprocesoZevu});
}

// "golt zevu" opens this window; the checks and result windows are connected, "Todo" alone stands
// disabled.
TEST_F(zevu_Ventana, ElNombreZevuAbreLaVentanaConSusMenus) {
  TQVpZEVU1Form1* v = zevu_arranca();
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->Caption, "RUd - Cálculo de Puentes - Módulo ZEVU ED1 25.11.2003");
  const char* const menus[] = {"Archivo", "Preproceso", "Posproceso", "Resultados"};
  ASSERT_EQ(v->MainMenu1->Items.Count(), 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(v->MainMenu1->Items.Items(i)->Caption, menus[i]);
  EXPECT_TRUE(v->Abrir1->Enabled);
  EXPECT_TRUE(v->Ejecutar1->Enabled);
  EXPECT_EQ(v->Anlisisdeunaseccin1->Count(), 13);
  EXPECT_FALSE(v->Todo1->Enabled);
  EXPECT_TRUE(v->ResultadosNumricos1->Enabled);
  EXPECT_FALSE(v->CheckBox1->Enabled);
}

}  // namespace
