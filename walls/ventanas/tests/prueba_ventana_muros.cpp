// The walls program window driven headless on a small project of two walls (copied into a
// temporary project folder): the controls, the common start alone, each option run from its radio
// index with its progress lines and the files it leaves, and a wall refused while the other goes
// on.
//
// The project (data/ventana): the placement project of the walls' placement tests (wall 1 searched
// along the upper axis, wall 2 set out from the lower axis between chainages 50 and 150 with a
// stepped foundation) with two soils, the wall geometry, factors and materials, the terrain lists
// and crown surcharges; its item file obra.uni gives one item (chapter 3, number 12, described in
// partidas.txt) and the excavation data.

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "common/tests/ayuda_sin_escritura.hpp"
#include "common/texto.hpp"
#include "ui/campos_numericos.hpp"
#include "walls/datos_muros.hpp"
#include "walls/tests/ayuda_estatica_muros.hpp"
#include "walls/ventanas/ventana_muros.hpp"

namespace walls {
namespace {

namespace fs = std::filesystem;

const fs::path kProyecto = fs::path(DATOS_PRUEBA) / "ventana";
const fs::path kPlantillas = fs::path(RAIZ_FUENTES) / "data";

class VentanaMuros : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    reinicia_datos_muros();
    for (const char* f : {"obra.CPA", "obra.uni", "partidas.txt"})
      fs::copy_file(kProyecto / f, host(f));
    for (const char* f : {"RUdCab.DXF", "RUdFinal.DXF"}) fs::copy_file(kPlantillas / f, host(f));
    ArchivoDatos = sistema("obra.CPA");
    BaseObra = sistema("obra");
    NombreObra = "MU";
    CarpetaProyecto = sistema() + "\\";
    CarpetaListado = sistema() + "\\";
    CarpetaPrograma = sistema();
    ArchivoCpa = ArchivoDatos;
    v = std::make_unique<TQVpMurosForm1>();
    opciones = std::make_unique<TQVpMurosForm2>();
    QVpMurosForm1 = v.get();
    QVpMurosForm2 = opciones.get();
  }
  void TearDown() override {
    QVpMurosForm1 = nullptr;
    QVpMurosForm2 = nullptr;
    v.reset();
    opciones.reset();
    reinicia_datos_muros();
    PruebaConCarpeta::TearDown();
  }

  // Replaces a text of the project data file.
  void cambia_datos(const std::string& de, const std::string& a) {
    std::string texto = lee_bytes("obra.CPA");
    const std::size_t p = texto.find(de);
    ASSERT_NE(p, std::string::npos) << de;
    texto.replace(p, de.size(), a);
    escribe_bytes("obra.CPA", texto);
  }
  void ejecuta(int opcion) {
    v->RadioGroup1->ItemIndex = opcion;
    v->Button1->Click();
  }
  std::vector<std::string> registro() const {
    std::vector<std::string> r;
    for (int i = 0; i < v->RichEdit1->Lines.Count(); ++i) r.push_back(v->RichEdit1->Lines[i]);
    return r;
  }
  bool en_registro(const std::string& linea) const {
    for (const std::string& l : registro())
      if (l == linea) return true;
    return false;
  }
  // The files of the project folder other than the inputs.
  std::vector<std::string> resultados() const {
    std::vector<std::string> r;
    for (const auto& e : fs::directory_iterator(host("")))
      r.push_back(e.path().filename().string());
    std::erase_if(r, [](const std::string& n) {
      return n == "obra.CPA" || n == "obra.uni" || n == "partidas.txt" || n == "RUdCab.DXF" ||
             n == "RUdFinal.DXF";
    });
    std::sort(r.begin(), r.end());
    return r;
  }
  // The data lines of a wall listing (after its header's "." line).
  std::vector<std::string> datos(const std::string& nombre) const {
    const std::vector<std::string> l = lineas_host(host(nombre));
    std::vector<std::string> r;
    bool dentro = false;
    for (const std::string& s : l) {
      if (dentro && !s.empty()) r.push_back(s);
      if (s == ".") dentro = true;
    }
    return r;
  }

  std::unique_ptr<TQVpMurosForm1> v;
  std::unique_ptr<TQVpMurosForm2> opciones;
};

TEST_F(VentanaMuros, ControlesYBarraDeEstadoAlActivarse) {
  EXPECT_EQ(v->Caption, "Programa MUROS.");
  EXPECT_EQ(v->RadioGroup1->Caption, "Opciones");
  EXPECT_EQ(v->RadioGroup1->Items.Text(),
            "Encaje muros\r\nGenera DXF\r\nCálculo muros\r\nVer opciones\r\n");
  EXPECT_EQ(v->RadioGroup1->ItemIndex, -1);
  EXPECT_EQ(v->Button1->Caption, "Ejecutar");
  v->activa();
  ASSERT_EQ(v->StatusBar1->Panels.size(), 2u);
  // The names show in the host's form.
  EXPECT_EQ(v->StatusBar1->Panels[0].Text, "Directorio Datos: " + host("").string());
  EXPECT_EQ(v->StatusBar1->Panels[1].Text, "Archivo CPA: " + host("obra.CPA").string());

  EXPECT_EQ(opciones->Caption, "MUROS: OPCIONES DEL PROGRAMA");
  EXPECT_EQ(opciones->Edit1->Text, "");
  EXPECT_EQ(opciones->Edit4->Text, "0.5");
  EXPECT_EQ(opciones->Edit2->Text, "1");
  EXPECT_EQ(opciones->Edit3->Text, "2");
  EXPECT_EQ(opciones->Label6->Caption, "- Color Textos Guitarra de replanteo;");
}

// No option, an index out of range and "Ver opciones" run the common start only and write
// nothing; the last one shows the options window. A missing axis block stops at the start.
TEST_F(VentanaMuros, SinOpcionYVerOpcionesSoloLeenElInicioComun) {
  for (int opcion : {-1, 4, 3}) {
    SCOPED_TRACE(opcion);
    ejecuta(opcion);
    EXPECT_TRUE(resultados().empty());
    EXPECT_TRUE(registro().empty());
    EXPECT_TRUE(avisos().avisos.empty());
  }
  EXPECT_TRUE(opciones->Visible);
  EXPECT_EQ(ObraMuros.talud, 1.5);
  EXPECT_EQ(EjesSuperiores.num_ejes_planta, 1);
  EXPECT_EQ(EjesInferiores.ejes_alzado[1].nombre, "Rasante ramal");
  EXPECT_EQ(TituloObra, ArchivoDatos);

  cambia_datos("**TRAZADO_ALZADO_SUP", "**OTRO_BLOQUE");
  opciones->Visible = false;
  v->RadioGroup1->ItemIndex = 3;
  EXPECT_THROW(v->Button1Click(), Detencion);
  EXPECT_FALSE(opciones->Visible);
}

TEST_F(VentanaMuros, EncajeEscribeListadosDeEjesYArchivosDeCadaMuro) {
  ejecuta(0);
  EXPECT_TRUE(avisos().avisos.empty()) << ultimo_aviso();
  EXPECT_EQ(resultados(),
            (std::vector<std::string>{"obra.A01", "obra.P01", "obra1M.LM1", "obra1M.LM2",
                                      "obra2M.EM1", "obra2M.LM1", "obra2M.LM2"}));
  // Each wall's placement clears the log; the last wall's lines remain.
  ASSERT_FALSE(registro().empty());
  EXPECT_EQ(registro().back(), "Final del Cálculo");
  EXPECT_TRUE(en_registro("Generando Ficheros " + host("obra2M.LM1").string() + " y " +
                          host("obra2M.LM2").string()));
  EXPECT_EQ(v->StatusBar2->Panels[0].Text,
            "Mensaje: Encaje de muros terminado: 2 muros; archivos en " + host("").string() +
                " (7 archivos escritos)");
  EXPECT_FALSE(datos("obra1M.LM1").empty());
  EXPECT_EQ(datos("obra2M.EM1").size(), datos("obra2M.LM1").size());
}

// A project without walls: the two singular-point listings only.
TEST_F(VentanaMuros, EncajeSinMurosSoloEscribeLosListadosDeEjes) {
  cambia_datos("Numero de muros\r\n2", "Numero de muros\r\n0");
  ejecuta(0);
  EXPECT_EQ(resultados(), (std::vector<std::string>{"obra.A01", "obra.P01"}));
}

TEST_F(VentanaMuros, GeneraDxfTrasElEncaje) {
  ejecuta(0);
  v->RichEdit1->Clear();
  ejecuta(1);
  EXPECT_TRUE(avisos().avisos.empty()) << ultimo_aviso();
  for (const char* f : {"obra1M.DXF", "obra2M.DXF", "obraAI.11", "obraAS.11"})
    EXPECT_TRUE(fs::exists(host(f))) << f;
  EXPECT_TRUE(en_registro("Generando Alzado de Muro en DXF"));
  EXPECT_EQ(registro().back(), "Final generación DXF");
  // The drawing is the head template, the entities and the tail template.
  const std::string dxf = lee_bytes("obra1M.DXF");
  const std::string cabeza = lee_bytes("RUdCab.DXF");
  const std::string cola = lee_bytes("RUdFinal.DXF");
  EXPECT_EQ(dxf.substr(0, cabeza.size()), cabeza);
  ASSERT_GE(dxf.size(), cola.size());
  EXPECT_EQ(dxf.substr(dxf.size() - cola.size()), cola);
}

TEST_F(VentanaMuros, CalculoEscribeListadosMedicionesYObraQuarnDeCadaMuro) {
  ejecuta(0);
  ejecuta(2);
  EXPECT_TRUE(avisos().avisos.empty()) << ultimo_aviso();
  const std::vector<std::string> sufijos{"M.TRM",  "M.GEO",  "M.SER",  "M.DIZ",  "M.DIM",  "M.DRE",
                                         "M.PRA",  "M.DME",  "MA.AEH", "MC.AEH", "MA.H25", "MA.EOC",
                                         "MA.EVI", "MA.GE1", "MA.IMP", "MA.DRE", "MC.H25", "MC.H12",
                                         "MC.EOC", "MC.EXC", "MC.REL"};
  for (const std::string n : {"1", "2"}) {
    SCOPED_TRACE("muro " + n);
    for (const std::string& s : sufijos) EXPECT_TRUE(fs::exists(host("obra" + n + s))) << s;
    EXPECT_TRUE(fs::exists(host("OBRAASCI." + n + "MU")));
    // One line per stretch in the stretch listings, labelled wall-stretch in their order.
    const std::vector<std::string> tramos = datos("obra" + n + "M.TRM");
    ASSERT_FALSE(tramos.empty());
    for (const std::string s : {"M.GEO", "M.SER", "M.DIZ", "M.DIM", "M.DRE", "M.DME"}) {
      std::vector<std::string> l = datos("obra" + n + s);
      std::erase_if(l, [&](const std::string& x) { return x.compare(5, 2, n + "-") != 0; });
      ASSERT_EQ(l.size(), tramos.size()) << s;
      for (std::size_t t = 0; t < l.size(); ++t) {
        std::string etiqueta = n + "-" + (t + 1 < 10 ? " " : "") + std::to_string(t + 1);
        EXPECT_EQ(l[t].substr(5, etiqueta.size()), etiqueta) << s << " " << l[t];
      }
    }
    // The backfill and the concrete take their total; the reinforcement has bars.
    EXPECT_FALSE(lineas_host(host("obra" + n + "MC.REL")).empty());
    EXPECT_NE(lee_bytes("obra" + n + "MA.AEH").find("AEH500"), std::string::npos);
    EXPECT_NE(lee_bytes("obra" + n + "MA.H25").find("TOTAL"), std::string::npos);
  }
  // The item of chapter 3, number 12 reached the quantity listing and the work file.
  EXPECT_NE(lee_bytes("obra1MA.H25").find("HORMIG"), std::string::npos);
  EXPECT_NE(lee_bytes("OBRAASCI.1MU").find("**FIN"), std::string::npos);
}

// A wall whose design finds no positive thrust (a soil of 89.5 degrees, which leaves no trial
// plane below the vertical) is stopped with its message; none of the files the run began for it
// stays (those of the placement do), the next wall is designed in full, and the status line names
// the wall stopped.
TEST_F(VentanaMuros, UnMuroDetenidoDejaSeguirAlSiguiente) {
  cambia_datos("2.0 30.0 2.0 0.5 20.0 0", "2.0 89.5 2.0 0.5 20.0 0");
  cambia_datos("2\r\n100.0 1\r\n200.0 2", "1\r\n200.0 2");
  ejecuta(0);
  const std::size_t previos = resultados().size();
  ejecuta(2);
  // The design writes new files only: those in the folder now that were not there.
  const std::size_t escritos = resultados().size() - previos;
  ASSERT_EQ(avisos().avisos.size(), 1u);
  EXPECT_EQ(ultimo_aviso().rfind("Muro 1", 0), 0u) << ultimo_aviso();
  for (const char* f : {"obra1M.TRM", "obra1M.GEO", "obra1M.DIZ", "OBRAASCI.1MU"})
    EXPECT_FALSE(fs::exists(host(f))) << f;
  EXPECT_TRUE(fs::exists(host("obra1M.LM1")));
  EXPECT_FALSE(datos("obra2M.GEO").empty());
  EXPECT_TRUE(fs::exists(host("OBRAASCI.2MU")));
  EXPECT_EQ(v->MurosDetenidos, std::vector<int>{1});
  EXPECT_EQ(v->StatusBar2->Panels[0].Text,
            "Mensaje: Cálculo de muros terminado: 2 muros (detenidos: 1); archivos en " +
                host("").string() + " (" + std::to_string(escritos) + " archivos escritos)");
}

// Run as a user the folder refuses: a suite of its own, which CTest lists as skipped where
// the machine cannot switch user.
class VentanaMurosSinEscritura : public VentanaMuros {};

// A project folder the user cannot write into: each option stops at the first file it cannot
// make, says so once (the file and the cause), and its stopped line says it too; no option says it
// ended, and the folder is as it was.
TEST_F(VentanaMurosSinEscritura, SinPermisoDeEscrituraCadaOpcionSeDetieneYLoDiceUnaVez) {
  ejecuta(0);  // the placement the drawings and the design read
  ASSERT_TRUE(avisos().avisos.empty()) << ultimo_aviso();
  const std::vector<std::string> antes = resultados();
  quita_escritura(carpeta_);
  const auto visto = como_usuario_sin_escritura([this] {
    std::string r;
    for (int opcion : {0, 1, 2}) {
      avisos_registrados().limpia();
      r += "opción " + std::to_string(opcion) + ": ";
      try {
        v->RadioGroup1->ItemIndex = opcion;
        v->Button1Click();
        r += "sin detención";
      } catch (const ErrorPeticion&) {
        r += "detenida";
      }
      for (const std::string& t : avisos_registrados().textos()) r += "\naviso: " + t;
      r += "\nestado: " + v->StatusBar2->Panels[0].Text + "\n";
    }
    return r;
  });
  devuelve_escritura(carpeta_);
  if (!visto) GTEST_SKIP() << "no se puede correr como un usuario sin privilegios";
  const char* const nombres[] = {"Encaje de muros", "Generación de DXF", "Cálculo de muros"};
  for (int opcion : {0, 1, 2}) {
    SCOPED_TRACE(nombres[opcion]);
    const std::size_t p = visto->find("opción " + std::to_string(opcion) + ": ");
    ASSERT_NE(p, std::string::npos) << *visto;
    const std::string parte = visto->substr(p, visto->find("\nopción", p + 1) - p);
    EXPECT_NE(parte.find(": detenida\n"), std::string::npos) << parte;
    std::size_t avisos = 0;
    for (std::size_t q = 0; (q = parte.find("\naviso: ", q)) != std::string::npos; ++q) ++avisos;
    EXPECT_EQ(avisos, 1u) << parte;
    EXPECT_NE(parte.find("acceso denegado"), std::string::npos) << parte;
    const std::string estado = parte.substr(parte.find("\nestado: ") + 9);
    EXPECT_EQ(estado.rfind("Mensaje: " + std::string(nombres[opcion]) + " detenido (", 0), 0u)
        << estado;
    EXPECT_NE(estado.find("acceso denegado"), std::string::npos) << estado;
    EXPECT_NE(estado.find(host("").string()), std::string::npos) << estado;
  }
  EXPECT_EQ(visto->find("terminado"), std::string::npos) << *visto;
  EXPECT_EQ(resultados(), antes);
}

// Two jobs of one folder whose names begin alike each keep their own Quarn work files, and the
// design of one leaves the other's as they were.
TEST_F(VentanaMuros, DosObrasDeUnaCarpetaTienenCadaUnaSuObraQuarn) {
  ejecuta(0);
  ejecuta(2);
  ASSERT_TRUE(fs::exists(host("OBRAASCI.1MU")));
  for (const char* ext : {".CPA", ".uni"})
    fs::copy_file(host(std::string("obra") + ext), host(std::string("mu2") + ext));
  ArchivoDatos = sistema("mu2.CPA");
  ArchivoCpa = ArchivoDatos;
  BaseObra = sistema("mu2");
  NombreObra = "MU2";
  const std::string quarn_1 = lee_bytes("OBRAASCI.1MU");
  ejecuta(0);
  ejecuta(2);
  EXPECT_TRUE(avisos().avisos.empty()) << ultimo_aviso();
  EXPECT_NE(lee_bytes("OBRAASCI.1MU2").find("**FIN"), std::string::npos);
  EXPECT_EQ(lee_bytes("OBRAASCI.1MU"), quarn_1);
}

// A run that halts (the levels of the second wall are missing) leaves none of the files it had
// written, for the first wall too; files it had not reached stay as they were, and the status line
// says why it stopped.
TEST_F(VentanaMuros, UnaEjecucionDetenidaNoDejaSusArchivos) {
  ejecuta(0);
  fs::remove(host("obra2M.EM1"));
  fs::remove(host("obra2M.LM1"));
  escribe_bytes("obra2M.DIM", "de una ejecución anterior");
  const std::vector<std::string> antes = resultados();
  v->RadioGroup1->ItemIndex = 2;
  EXPECT_THROW(v->Button1Click(), Detencion);
  EXPECT_NE(ultimo_aviso().find("obra2M.EM1"), std::string::npos) << ultimo_aviso();
  EXPECT_EQ(resultados(), antes);
  EXPECT_EQ(lee_bytes("obra2M.DIM"), "de una ejecución anterior");
  EXPECT_EQ(v->StatusBar2->Panels[0].Text.rfind("Mensaje: Cálculo de muros detenido (", 0), 0u)
      << v->StatusBar2->Panels[0].Text;
}

// Data the design cannot take, met at each stage of the design (the start common to every option,
// the data read once, a wall's soils, a stretch's geometry, the second wall's surcharge after the
// first wall is done): each stops the run with its message, which names the value, its bounds,
// the block, the line and the file; none of the run's files stays, and the status line says why
// it stopped.
TEST_F(VentanaMuros, DatosFueraDeRangoDetienenElCalculoSinDejarArchivos) {
  ejecuta(0);
  ASSERT_TRUE(avisos().avisos.empty()) << ultimo_aviso();
  const std::vector<std::string> antes = resultados();
  const std::string cpa = lee_bytes("obra.CPA"), uni = lee_bytes("obra.uni");
  struct Caso {
    const char *archivo, *de, *a;
    std::string mensaje;
    int linea;
  };
  const std::vector<Caso> casos = {
      {"obra.CPA", "**TALUD_TIERRAS_MURO\r\n1.5", "**TALUD_TIERRAS_MURO\r\n0",
       "Talud 0 fuera de rango (mayor que 0) en **TALUD_TIERRAS_MURO", 50},
      {"obra.uni", "0.5 1.0", "0.5 -1.0",
       "Talud de excavación -1 fuera de rango (0 o más) en **EXCAVACION", 36},
      {"obra.CPA", "2.0 30.0 2.0 0.5 20.0 0", "-2.0 30.0 2.0 0.5 20.0 0",
       "Peso específico gamma -2 fuera de rango (mayor que 0) en el terreno 1 en **TERRENO", 79},
      {"obra.CPA", "0.3 10.0   BS P", "0.3 0   BS P",
       "Talud del trasdós P 0 fuera de rango (mayor que 0) en **GEOMETRIA_MUROS_M", 86},
      {"obra.CPA", "1.0\r\n0.0\r\n**DATOS", "1.0\r\n-1.0\r\n**DATOS",
       "Sobrecarga de coronación -1 fuera de rango (0 o más) en el muro 2 en **SC_CORONACION_MURO",
       107},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.mensaje);
    escribe_bytes("obra.CPA", cpa);
    escribe_bytes("obra.uni", uni);
    const std::string original = lee_bytes(c.archivo);
    std::string cambiado = original;
    const std::size_t p = cambiado.find(c.de);
    ASSERT_NE(p, std::string::npos) << c.de;
    escribe_bytes(c.archivo, cambiado.replace(p, std::string(c.de).size(), c.a));
    avisos_registrados().limpia();
    v->RadioGroup1->ItemIndex = 2;
    EXPECT_THROW(v->Button1Click(), Detencion);
    const std::string mensaje = c.mensaje + ", línea " + std::to_string(c.linea) + " de " +
                                host(c.archivo).string();
    EXPECT_EQ(ultimo_aviso(), mensaje);
    EXPECT_EQ(resultados(), antes);
    EXPECT_EQ(v->StatusBar2->Panels[0].Text.rfind("Mensaje: Cálculo de muros detenido (" +
                                                      mensaje + "): ",
                                                  0),
              0u)
        << v->StatusBar2->Panels[0].Text;
  }
}

// The data file named on the command line: read, it becomes the project's and the status bar
// names it in the host's form; missing, it is refused by the name the user gave, and no name
// shows as loaded. Without a data file the button says so instead of naming an empty file.
TEST_F(VentanaMuros, ElArchivoDeDatosSeCompruebaAlDarlo) {
  escribe_bytes("Proyecto señal 1/muros ñ.CPA", lee_bytes("obra.CPA"));
  const fs::path archivo = host("Proyecto señal 1/muros ñ.CPA");
  ASSERT_TRUE(abre_archivo_datos_muros(archivo.string()));
  EXPECT_EQ(ArchivoDatos, ruta_sistema(archivo));
  EXPECT_EQ(ArchivoCpa, ArchivoDatos);
  EXPECT_EQ(BaseObra, sistema("Proyecto señal 1\\muros ñ"));
  EXPECT_EQ(NombreObra, "muros ñ");
  EXPECT_EQ(CarpetaListado, sistema("Proyecto señal 1") + "\\");
  EXPECT_EQ(v->StatusBar1->Panels[0].Text,
            "Directorio Datos: " + host("Proyecto señal 1").string() + "/");
  EXPECT_EQ(v->StatusBar1->Panels[1].Text, "Archivo CPA: " + archivo.string());
  EXPECT_TRUE(avisos().avisos.empty()) << ultimo_aviso();

  EXPECT_FALSE(abre_archivo_datos_muros("no existe/muros.CPA"));
  EXPECT_EQ(ultimo_aviso(),
            "Error 3 (no existe la carpeta) en la apertura del fichero no existe/muros.CPA");
  for (const std::string* g : {&ArchivoDatos, &ArchivoCpa, &BaseObra, &CarpetaListado})
    EXPECT_EQ(*g, "");
  EXPECT_EQ(v->StatusBar1->Panels[0].Text, "Directorio Datos: ");
  EXPECT_EQ(v->StatusBar1->Panels[1].Text, "Archivo CPA: ");

  avisos_registrados().limpia();
  ejecuta(2);
  EXPECT_EQ(ultimo_aviso(), "No hay archivo de datos: abra el programa con golt muros <archivo>.");
  EXPECT_EQ(resultados(), std::vector<std::string>{"Proyecto señal 1"});
}

// The numbers of a listing line from `desde` on, each with the character right after it (a limit
// mark, or a blank).
struct Valor {
  double x = 0.0;
  char marca = ' ';
};
std::vector<Valor> valores(const std::string& linea, std::size_t desde) {
  std::vector<Valor> r;
  std::size_t p = desde;
  while ((p = linea.find_first_not_of(' ', p)) != std::string::npos) {
    std::size_t q = linea.find(' ', p);
    if (q == std::string::npos) q = linea.size();
    Valor v;
    const auto [fin, error] = std::from_chars(linea.data() + p, linea.data() + q, v.x);
    if (error != std::errc()) break;  // a label ("mf", "mg") ends the numbers
    if (fin != linea.data() + q) v.marca = *fin;
    r.push_back(v);
    p = q;
  }
  return r;
}

// The walls program's example job as the user runs it (placement, then design), its stability
// and soil pressures checked stretch by stretch against statics worked by hand
// (walls/tests/ayuda_estatica_muros.hpp): the wall and the soil on its heel as one body pushed on
// the vertical through the heel end, the heel soil weighed once. The stretch's geometry is read
// from its M.GEO line and its slope width from M.TRM; the soils, the crown surcharges and the
// slope are the example's data. The factors below 1.5 (sliding) and 1.8 (overturning) carry their
// marks.
TEST_F(VentanaMuros, EjemploEstabilidadYTensionesDeCadaTramoAMano) {
  const fs::path ejemplo = kPlantillas / "ejemplos" / "muros";
  fs::copy_file(ejemplo / "enlace.CPA", host("obra.CPA"), fs::copy_options::overwrite_existing);
  fs::copy_file(ejemplo / "enlace.uni", host("obra.uni"), fs::copy_options::overwrite_existing);
  fs::copy_file(ejemplo / "partidas.txt", host("partidas.txt"),
                fs::copy_options::overwrite_existing);
  ejecuta(0);
  ejecuta(2);
  ASSERT_TRUE(avisos().avisos.empty()) << ultimo_aviso();

  struct Suelo {
    double gamma, fi, mu;
  };
  const Suelo suelos[] = {{}, {2.0, 30.0, 0.5}, {1.9, 28.0, 0.45}};  // "**TERRENO"
  const double talud = 1.5;                                          // "**TALUD_TIERRAS_MURO"
  const double sobrecarga[] = {0.0, 1.0, 0.0};                       // "**SC_CORONACION_MURO"
  int marcados = 0, comprobados = 0;
  for (int n : {1, 2}) {
    const std::string muro = "obra" + std::to_string(n);
    const std::vector<std::string> trm = datos(muro + "M.TRM"), geo = datos(muro + "M.GEO");
    const std::vector<std::string> ser = datos(muro + "M.SER"), diz = datos(muro + "M.DIZ");
    ASSERT_EQ(geo.size(), trm.size());
    ASSERT_EQ(ser.size(), 3 * trm.size());
    ASSERT_EQ(diz.size(), 2 * trm.size());
    for (std::size_t t = 0; t < trm.size(); ++t) {
      SCOPED_TRACE(geo[t]);
      const std::vector<Valor> tr = valores(trm[t], 10), g = valores(geo[t], 10);
      const std::vector<Valor> s1 = valores(ser[3 * t], 10), s3 = valores(ser[3 * t + 2], 5);
      const std::vector<Valor> s2 = valores(ser[3 * t + 1], 5), d1 = valores(diz[2 * t], 10);
      ASSERT_EQ(g.size(), 8u);
      ASSERT_EQ(s1.size(), 7u);
      ASSERT_EQ(s2.size(), 7u);
      ASSERT_EQ(s3.size(), 7u);
      ASSERT_GE(d1.size(), 4u);
      const Suelo& su = suelos[static_cast<int>(g[7].x)];
      const prueba::EstaticaMuro m =
          prueba::estatica_muro({g[0].x, g[1].x, g[2].x, g[3].x, g[4].x, g[5].x, tr[3].x, talud,
                                 su.gamma, su.fi, su.mu, sobrecarga[n]});
      // Printed to two decimals (forces and moments times 10); the design's search of the
      // thrust steps by whole degrees.
      const auto cerca = [](double impreso, double valor, double relativo = 0.0) {
        return std::fabs(impreso - valor) <= 0.0051 + relativo * std::fabs(valor);
      };
      EXPECT_TRUE(cerca(s1[1].x, 10 * m.Pm)) << s1[1].x << " " << 10 * m.Pm;
      EXPECT_TRUE(cerca(s1[2].x, 10 * m.MPm)) << s1[2].x << " " << 10 * m.MPm;
      EXPECT_TRUE(cerca(s1[3].x, 10 * m.Pt)) << s1[3].x << " " << 10 * m.Pt;
      EXPECT_TRUE(cerca(s1[4].x, 10 * m.MPt)) << s1[4].x << " " << 10 * m.MPt;
      EXPECT_TRUE(cerca(s1[5].x, 10 * m.Eh, 2e-3)) << s1[5].x << " " << 10 * m.Eh;
      EXPECT_EQ(s1[6].x, 0.0);  // Ev: the thrust on the virtual back is horizontal
      EXPECT_EQ(s2[1].x, su.fi);
      EXPECT_EQ(s2[2].x, 0.0);  // delta: that of this thrust, not the soil's 20 or 18
      EXPECT_TRUE(cerca(s2[4].x, m.Kah, 2e-3)) << s2[4].x << " " << m.Kah;
      EXPECT_EQ(s2[5].x, 0.0);  // Kav
      EXPECT_NEAR(s3[6].x, m.theta, 1.0);
      EXPECT_TRUE(cerca(s3[4].x, m.gd, 2e-3)) << s3[4].x << " " << m.gd;
      EXPECT_TRUE(cerca(s3[5].x, m.gv, 2e-3)) << s3[5].x << " " << m.gv;
      if (std::fabs(m.gd - 1.5) > 0.01) {
        EXPECT_EQ(s3[4].marca, m.gd < 1.5 ? '*' : ' ');
      }
      if (std::fabs(m.gv - 1.8) > 0.01) {
        EXPECT_EQ(s3[5].marca, m.gv < 1.8 ? '@' : ' ');
      }
      marcados += s3[4].marca == '*';

      // Soil pressures, service (M.SER) and design (M.DIZ: concrete by 1.35, soil and thrust by
      // 1.5), from N and its moment about the centre of the footing.
      const auto tensiones = [&](double N, double M, double& s_max, double& s_min, double& x) {
        const double e = M / N, B = m.B;
        x = e <= B / 6.0 ? B : 3.0 * (B / 2.0 - e);
        s_max = e <= B / 6.0 ? N / B + 6.0 * M / (B * B) : 2.0 * N / x;
        s_min = e <= B / 6.0 ? N / B - 6.0 * M / (B * B) : 0.0;
      };
      double s_max, s_min, x;
      tensiones(m.N, m.M, s_max, s_min, x);
      EXPECT_TRUE(cerca(s3[0].x, 10 * s_max, 2e-3)) << s3[0].x << " " << 10 * s_max;
      EXPECT_TRUE(cerca(s3[1].x, 10 * s_min, 2e-3)) << s3[1].x << " " << 10 * s_min;
      EXPECT_TRUE(cerca(s3[2].x, 10 * m.N / m.B)) << s3[2].x << " " << 10 * m.N / m.B;
      EXPECT_TRUE(cerca(s3[3].x, x, 2e-3)) << s3[3].x << " " << x;
      const double Nd = 1.35 * m.Pm + 1.5 * m.Pt;
      const double Md =
          1.35 * (m.Pm * m.B / 2.0 - m.MPm) + 1.5 * (m.Pt * m.B / 2.0 - m.MPt + m.MEh);
      tensiones(Nd, Md, s_max, s_min, x);
      EXPECT_TRUE(cerca(d1[1].x, s_max, 2e-3)) << d1[1].x << " " << s_max;
      EXPECT_TRUE(cerca(d1[2].x, s_min, 2e-3)) << d1[2].x << " " << s_min;
      EXPECT_TRUE(cerca(d1[3].x, x, 2e-3)) << d1[3].x << " " << x;
      ++comprobados;
    }
  }
  EXPECT_EQ(comprobados, 25);
  EXPECT_GT(marcados, 0);
}

// The values of group `codigo` of the entities of `tipo` on layer `capa` of a DXF (pairs of lines:
// group code, value).
std::vector<std::string> grupos_dxf(const std::vector<std::string>& l, const std::string& tipo,
                                    const std::string& capa, const std::string& codigo) {
  std::vector<std::string> r;
  std::string entidad, capa_actual;
  std::vector<std::string> valores;
  const auto cierra = [&] {
    if (entidad == tipo && capa_actual == capa) r.insert(r.end(), valores.begin(), valores.end());
    valores.clear();
    capa_actual.clear();
  };
  for (std::size_t i = 0; i + 1 < l.size(); i += 2) {
    const std::string c = recorta(l[i]);
    if (c == "0") {
      cierra();
      entidad = l[i + 1];
    } else if (c == "8") {
      capa_actual = l[i + 1];
    } else if (c == codigo) {
      valores.push_back(l[i + 1]);
    }
  }
  cierra();
  return r;
}

// "Genera DXF" draws with the options window's values: the station labels in their colour and
// height, the wall's lines (elevation and plan) in the concrete's colour. A value out of its
// range, or no number, is refused naming the field and its bounds before any file changes, with
// the options window shown.
TEST_F(VentanaMuros, LasOpcionesDeDibujoSeLeenSeCompruebanYSeUsan) {
  ejecuta(0);
  const auto dibujo = [&](const char* altura, const char* hormigon, const char* textos) {
    opciones->Edit4->Text = altura;
    opciones->Edit2->Text = hormigon;
    opciones->Edit3->Text = textos;
    ejecuta(1);
    return lineas_host(host("obra1M.DXF"));
  };
  const struct {
    const char *altura, *hormigon, *textos;
    const char *alt_dxf, *color_hormigon, *color_textos;
  } usados[] = {{"0.5", "1", "2", "0.50000", "1", "2"},  // the window's defaults
                {"1.25", "5", "7", "1.25000", "5", "7"},
                {"0.01", "255", "1", "0.01000", "255", "1"}};
  for (const auto& u : usados) {
    SCOPED_TRACE(u.altura);
    const std::vector<std::string> l = dibujo(u.altura, u.hormigon, u.textos);
    const std::vector<std::string> alturas = grupos_dxf(l, "TEXT", "TEXTOS ALZADO MURO", "40");
    ASSERT_FALSE(alturas.empty());
    for (const std::string& a : alturas) EXPECT_EQ(a, u.alt_dxf);
    for (const std::string& c : grupos_dxf(l, "TEXT", "TEXTOS ALZADO MURO", "62"))
      EXPECT_EQ(c, u.color_textos);
    for (const char* capa : {"HORMIGON ALZADO MURO", "HORMIGON PLANTA MURO"}) {
      const std::vector<std::string> colores = grupos_dxf(l, "POLYLINE", capa, "62");
      ASSERT_FALSE(colores.empty()) << capa;
      for (const std::string& c : colores) EXPECT_EQ(c, u.color_hormigon) << capa;
    }
    for (const std::string& c : grupos_dxf(l, "LINE", "HORMIGON ALZADO MURO", "62"))
      EXPECT_EQ(c, u.color_hormigon);
  }

  const std::string dxf = lee_bytes("obra1M.DXF");
  const std::string altura = "Altura textos guitarra de replanteo";
  const struct {
    const char *altura, *hormigon, *textos;
    std::string aviso;
  } rechazados[] = {
      {"-1", "1", "2",
       "El campo \"" + altura + "\" no admite \"-1\": admite un número entre 0.01 y 100."},
      {"abc", "1", "2",
       "El campo \"" + altura + "\" no admite \"abc\": admite un número entre 0.01 y 100."},
      {"0.5", "abc", "2",
       "El campo \"Color Hormigón Muro\" no admite \"abc\": admite un número entero de 1 a 255."},
      {"0.5", "-1", "2",
       "El campo \"Color Hormigón Muro\" no admite \"-1\": admite un número entero de 1 a 255."},
      {"0.5", "1", "256",
       "El campo \"Color Textos Guitarra de replanteo\" no admite \"256\": admite un número "
       "entero de 1 a 255."},
  };
  for (const auto& r : rechazados) {
    SCOPED_TRACE(r.aviso);
    opciones->Visible = false;
    opciones->Edit4->Text = r.altura;
    opciones->Edit2->Text = r.hormigon;
    opciones->Edit3->Text = r.textos;
    v->RadioGroup1->ItemIndex = 1;
    try {
      v->Button1Click();
      ADD_FAILURE() << "aceptado";
    } catch (const ui::CampoRechazado& e) {
      EXPECT_EQ(std::string(e.what()), r.aviso);
    }
    EXPECT_TRUE(opciones->Visible);
    EXPECT_EQ(lee_bytes("obra1M.DXF"), dxf);
  }
}

// The drawings and the design read the placement's files: run before "Encaje muros" they stop
// before writing anything, naming every missing file and the option that writes them.
TEST_F(VentanaMuros, DibujoYCalculoAntesDelEncajeNombranElPasoQueFalta) {
  const std::string faltan = "Faltan los archivos " + host("obra1M.LM1").string() + ", " +
                             host("obra1M.LM2").string() + ", " + host("obra2M.EM1").string() +
                             ", " + host("obra2M.LM1").string() + " y " +
                             host("obra2M.LM2").string() +
                             ", que escribe la opción «Encaje muros»: ejecute antes «Encaje "
                             "muros».";
  const char* const nombres[] = {"", "Generación de DXF", "Cálculo de muros"};
  for (int opcion : {1, 2}) {
    SCOPED_TRACE(opcion);
    v->RadioGroup1->ItemIndex = opcion;
    EXPECT_THROW(v->Button1Click(), Detencion);
    EXPECT_EQ(ultimo_aviso(), faltan);
    EXPECT_TRUE(resultados().empty());
    EXPECT_EQ(v->StatusBar2->Panels[0].Text.rfind(
                  "Mensaje: " + std::string(nombres[opcion]) + " detenido (" + faltan + "): ", 0),
              0u)
        << v->StatusBar2->Panels[0].Text;
  }
  // Once placed, a wall whose one file went is named alone.
  ejecuta(0);
  fs::remove(host("obra1M.LM2"));
  v->RadioGroup1->ItemIndex = 2;
  EXPECT_THROW(v->Button1Click(), Detencion);
  EXPECT_EQ(ultimo_aviso(), "Falta el archivo " + host("obra1M.LM2").string() +
                                ", que escribe la opción «Encaje muros»: ejecute antes «Encaje "
                                "muros».");
}

}  // namespace
}  // namespace walls
