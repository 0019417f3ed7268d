// Rows of the non-linear model file (".XMAT"), which the suite writes from two other models and
// reads with the non-linear analysis's readers: the frame model of the handbook's analyses
// (TEstructura::EscribeXmat) and the time-dependent model (exporta_modelo_xmat). Neither writer
// takes the reader's tables, so each row compares what the reader filled with the model written.

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "formatos/tests/ayuda_ida_vuelta.hpp"
#include "frame/estructura.hpp"
#include "frame/nolineal/lectura_xmat.hpp"
#include "frame/tests/ayuda_portico.hpp"
#include "section/lectura_seccion.hpp"
#include "vasmo/engine/exportacion_vasmo.hpp"
#include "vasmo/engine/lectura_vmr.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"

namespace ida_vuelta {

namespace {

// The folder of a file (system form, with its "\").
std::string carpeta_de_xmat(const std::string& archivo) {
  return archivo.substr(0, archivo.find_last_of('\\') + 1);
}

// The reader's structure tables: nodes by their numbers, bars with the numbers of their nodes,
// supports by their nodes' numbers, the section names of each bar's three slots, its releases.
Campos campos_estructura_vasmo(bool con_articulaciones) {
  Campos c;
  const auto& nudos = std::as_const(Nudos);
  const auto numero = [&](int posicion) {
    return nudos[posicion].numero != 0 ? nudos[posicion].numero : posicion;
  };
  for (int i = 1; i <= NumNudos; ++i) {
    const std::string n = "nudo " + std::to_string(numero(i)) + " ";
    anade(c, n + "x", nudos[i].x);
    anade(c, n + "y", nudos[i].y);
  }
  const auto& barras = std::as_const(Barras);
  for (int i = 1; i <= NumBarras; ++i) {
    const barra& b = barras[i];
    const std::string n = "barra " + std::to_string(i) + " ";
    anade(c, n + "nudo inicial", b.nudo1);
    anade(c, n + "nudo final", b.nudo2);
    for (int s = 1; s <= 3; ++s)
      anade_texto(c, n + "sección " + std::to_string(s), b.nombres[s]);
    if (!con_articulaciones) continue;
    for (int g = 1; g <= 3; ++g) {
      anade(c, n + "liberada inicio " + std::to_string(g), b.articulacion_nudo1[g]);
      anade(c, n + "liberada final " + std::to_string(g), b.articulacion_nudo2[g]);
    }
  }
  const auto& apoyos = std::as_const(Apoyos);
  for (int j = 1; j <= NumApoyos; ++j) {
    const std::string n = "apoyo del nudo " + std::to_string(numero(apoyos[j].nudo)) + " ";
    anade(c, n + "cx", apoyos[j].Cx);
    anade(c, n + "cy", apoyos[j].Cy);
    anade(c, n + "cgiro", apoyos[j].CTheta);
  }
  return c;
}

// The load table of each phase: every bar's load types with their values.
void campos_cargas_vasmo(Campos& c, int fase) {
  const auto& cargas = std::as_const(CargasBarra);
  const auto& tipos = std::as_const(CargasTipo);
  const auto& barras = std::as_const(Barras);
  for (int e = 1; e <= NumBarrasCargadas; ++e) {
    const carga_barra& cb = cargas[e];
    for (int k = 1; k <= cb.num_cargas; ++k) {
      const carga_tipo& t = tipos[cb.cargas[k]];
      const std::string n = "fase " + std::to_string(fase) + " barra " +
                            std::to_string(barras[cb.barra].numero_propio) + " carga " +
                            std::to_string(k) + " ";
      anade(c, n + "tipo", t.tipo);
      for (int v = 1; v <= 4; ++v) anade(c, n + "valor " + std::to_string(v), t.valores[v]);
    }
  }
}

// ---- From the frame model

// Nodes at (0, 0), (4.1235, 0), (8, 1.5), (12, 0); bars "1" to "3" with the example's sections
// ("VigaApoyo" at the ends, "VigaVano" in the middle bar). Supports: node 1 pinned, node 4 on a
// vertical spring of 2500.5 kN/m, free to slide. Releases: the rotation at the end of bar 2, the
// axial displacement at the start of bar 3. Loads: a uniform q on bar 1, a partial trapezoid on
// bar 2; a second phase with other values.
TEstructura PorticoXmat;

void produce_xmat_portico(const std::string& archivo) {
  TEstructura& e = PorticoXmat;
  e = TEstructura();
  e.Carpeta = carpeta_de_xmat(archivo);
  e.NombreArchivo = archivo.substr(e.Carpeta.size());
  const double puntos[4][2] = {{0.0, 0.0}, {4.1235, 0.0}, {8.0, 1.5}, {12.0, 0.0}};
  for (int i = 0; i < 3; ++i) {
    TBarra b = prueba_portico::barra_plano(puntos[i][0], puntos[i][1], puntos[i + 1][0],
                                           puntos[i + 1][1]);
    b.Nombre = std::to_string(i + 1);
    b.NudoI.Numero = i + 1;
    b.NudoF.Numero = i + 2;
    b.NumSecciones = 3;
    b.Secciones.fija_longitud(3);
    for (int k = 0; k < 3; ++k) {
      b.Secciones[k].nombre_archivo = i == 1 ? "VigaVano.sec" : "VigaApoyo.sec";
      b.Secciones[k].datos.nombre = i == 1 ? "VigaVano" : "VigaApoyo";
    }
    b.CalculaGeometria();
    e.Barras.push_back(std::move(b));
  }
  e.NumBarras = 3;
  TNudo& n1 = e.Barras[0].NudoI;
  n1.Muelles[0] = n1.Muelles[2] = RigidezInfinita;
  e.Barras[2].NudoF.Muelles[2] = 2500.5;
  e.Barras[1].RigidezUniones[10] = RigidezArticulacion;
  e.Barras[2].RigidezUniones[0] = 0.0;
  const auto carga = [](TBarra& b, char tipo, double q1, double q2, double a, double l) {
    TCargaP q;
    q.Tipo = tipo;
    q.Qz1 = q1;
    q.Qz2 = q2;
    q.PosicionInicial = a;
    q.LongitudCargada = l;
    b.Cargas.fija_longitud(b.NumCargas + 1);
    b.Cargas[b.NumCargas++] = q;
  };
  carga(e.Barras[0], 'q', -10.0, -10.0, 0.0, e.Barras[0].Longitud);
  carga(e.Barras[1], 'Q', -2.5, -4.0, 0.5, 2.0);
  e.EscribeXmat("Pórtico de tres barras con articulaciones", 2);
  e.Barras[0].Cargas[0].Qz1 = e.Barras[0].Cargas[0].Qz2 = -12.5;
  e.AnadeCargasXmat();
  e.Barras[0].Cargas[0].Qz1 = e.Barras[0].Cargas[0].Qz2 = -10.0;
}

Campos lee_xmat(const std::string& archivo, int fases) {
  const std::string carpeta = carpeta_de_xmat(archivo);
  lee_estructura_xmat(sin_extension(archivo), carpeta + "secciones", carpeta + "materiales", true,
                      1);
  Campos c = campos_estructura_vasmo(true);
  for (int fase = 1; fase <= fases; ++fase) {
    lee_cargas_barras_xmat(archivo, fase);
    campos_cargas_vasmo(c, fase);
  }
  return c;
}

// The frame model as the file should give it back: nodes in the order the bars reach them, the
// bars with their nodes' numbers and sections, the releases (stiffness at most that of a hinge),
// the plane supports (fixed from 1e30, as 1e30), and each phase's distributed loads as type 10
// (qz1, qz2, a, a + c).
Campos esperado_xmat_portico() {
  const TEstructura& e = PorticoXmat;
  Campos c;
  std::vector<const TNudo*> nudos;
  for (int i = 0; i < e.NumBarras; ++i)
    for (const TNudo* n : {&e.Barras[i].NudoI, &e.Barras[i].NudoF}) {
      bool visto = false;
      for (const TNudo* m : nudos) visto = visto || m->Numero == n->Numero;
      if (!visto) nudos.push_back(n);
    }
  for (const TNudo* n : nudos) {
    anade(c, "nudo " + std::to_string(n->Numero) + " x", n->X);
    anade(c, "nudo " + std::to_string(n->Numero) + " y", n->Z);
  }
  for (int i = 0; i < e.NumBarras; ++i) {
    const TBarra& b = e.Barras[i];
    const std::string n = "barra " + std::to_string(i + 1) + " ";
    anade(c, n + "nudo inicial", b.NudoI.Numero);
    anade(c, n + "nudo final", b.NudoF.Numero);
    for (int s = 0; s < 3; ++s)
      anade_texto(c, n + "sección " + std::to_string(s + 1), b.Secciones[s].datos.nombre);
    const int grados[3] = {0, 2, 4};  // axial, transverse, rotation in the bar's axes
    for (int g = 1; g <= 3; ++g) {
      anade(c, n + "liberada inicio " + std::to_string(g),
            b.RigidezUniones[grados[g - 1]] <= RigidezArticulacion);
      anade(c, n + "liberada final " + std::to_string(g),
            b.RigidezUniones[6 + grados[g - 1]] <= RigidezArticulacion);
    }
  }
  const auto condicion = [](double k) { return k >= RigidezFija ? 1e30 : k; };
  for (const TNudo* n : nudos) {
    if (n->Muelles[0] == 0.0 && n->Muelles[2] == 0.0 && n->Muelles[4] == 0.0) continue;
    const std::string a = "apoyo del nudo " + std::to_string(n->Numero) + " ";
    anade(c, a + "cx", condicion(n->Muelles[0]));
    anade(c, a + "cy", condicion(n->Muelles[2]));
    anade(c, a + "cgiro", condicion(n->Muelles[4]));
  }
  for (int fase = 1; fase <= 2; ++fase)
    for (int i = 0; i < e.NumBarras; ++i) {
      const TBarra& b = e.Barras[i];
      for (int k = 0; k < b.NumCargas; ++k) {
        const TCargaP& q = b.Cargas[k];
        const double factor = fase == 2 && i == 0 ? 1.25 : 1.0;
        const std::string n = "fase " + std::to_string(fase) + " barra " + std::to_string(i + 1) +
                              " carga " + std::to_string(k + 1) + " ";
        anade(c, n + "tipo", 10);
        anade(c, n + "valor 1", q.Qz1 * factor);
        anade(c, n + "valor 2", q.Qz2 * factor);
        anade(c, n + "valor 3", q.PosicionInicial);
        anade(c, n + "valor 4", q.PosicionInicial + q.LongitudCargada);
      }
    }
  return c;
}

// ---- From the time-dependent model

std::string carpeta_vasmo(const std::string& archivo) {
  // archivo is <folder>\MATRICIAL-NL\viga.XMAT; the job's data stand in <folder>.
  const std::string nl = carpeta_de_xmat(archivo);
  return nl.substr(0, nl.find_last_of('\\', nl.size() - 2) + 1);
}

std::string CarpetaObraVasmo;

void situa_obra_vasmo(const std::string& carpeta) {
  CarpetaObraVasmo = carpeta;
  CarpetaVmr = carpeta;
  NombreVmr = "viga";
  ArchivoVmr = carpeta + "viga.VMR";
  TituloObra = carpeta + "viga";
}

void produce_xmat_vasmo(const std::string& archivo) {
  situa_obra_vasmo(carpeta_vasmo(archivo));
  exporta_modelo_xmat();
}

// The node, bar and support tables of the time-dependent model, each bar's three sections named
// by their section types as the export names their files.
Campos esperado_xmat_vasmo() {
  reinicia_modelo_vasmo();
  situa_obra_vasmo(CarpetaObraVasmo);
  lee_datos_vmr(TituloObra);
  auto s = SeccionesBarra.cbegin();
  for (int i = 1; i <= NumBarras; ++i)
    for (int k = 1; k <= 3 && s != SeccionesBarra.cend(); ++k, ++s)
      Barras[i].nombres[k] = "ST" + std::to_string(s->tipo);
  return campos_estructura_vasmo(false);
}

Campos lee_xmat_vasmo(const std::string& archivo) {
  // The section files the export writes name their materials; the analysis finds them in the
  // job's materials folder, where the user puts the laws of the suite's templates.
  const std::filesystem::path plantillas =
      std::filesystem::path(RAIZ_FUENTES) / "data" / "Materiales";
  const std::filesystem::path materiales = ruta_host(carpeta_de_xmat(archivo) + "materiales");
  std::filesystem::create_directories(materiales);
  for (const auto& [de, a] : {std::pair{"HA-30.MAT", "HA-30.MAT"}, {"HA-40.MAT", "HA-40.MAT"},
                              {"S-355.MAT", "S355.MAT"}, {"B-500-S.MAT", "B500-S.MAT"}})
    std::filesystem::copy_file(plantillas / de, materiales / a,
                               std::filesystem::copy_options::overwrite_existing);
  lee_estructura_xmat(sin_extension(archivo), carpeta_de_xmat(archivo) + "secciones",
                      carpeta_de_xmat(archivo) + "materiales", true, 1);
  return campos_estructura_vasmo(false);
}

void reinicia_modelo_nl() {
  reinicia_modelo_vasmo();
  reinicia_lectura_seccion();
}

// Coordinates and spring constants are written with 3 decimals.
const std::vector<Tolerancia> kToleranciasXmat = {
    {"nudo ", 0.0005, "coordenadas con 3 decimales"},
    {"apoyo ", 0.0005, "constantes de muelle con 3 decimales"},
    {"fase ", 0.0005, "cargas y posiciones con 3 decimales"},
};

const RegistroFilasIdaVuelta registro_filas_modelo_nl({
    Fila{.nombre = "ModeloNoLinealDesdePortico",
         .clase = "modelo no lineal (.XMAT) escrito desde el pórtico",
         .archivo = "Portico.XMAT",
         .acompanantes = {"data/ejemplos/matricial-no-lineal/secciones",
                          "data/ejemplos/matricial-no-lineal/materiales"},
         .produce = produce_xmat_portico,
         .lee = [](const std::string& a) { return lee_xmat(a, 2); },
         .esperado = esperado_xmat_portico,
         .tolerancias = kToleranciasXmat,
         .reinicia = reinicia_modelo_nl},
    Fila{.nombre = "ModeloNoLinealDesdeVasmo",
         .clase = "modelo no lineal (.XMAT) exportado del modelo diferido",
         .archivo = "MATRICIAL-NL\\viga.XMAT",
         .acompanantes = {"data/ejemplos/vasmo/viga.VMR", "data/ejemplos/vasmo/viga.MTA",
                          "data/ejemplos/vasmo/viga1.hip", "data/ejemplos/vasmo/viga2.hip"},
         .produce = produce_xmat_vasmo,
         .lee = lee_xmat_vasmo,
         .esperado = esperado_xmat_vasmo,
         .tolerancias = kToleranciasXmat,
         .reinicia = reinicia_modelo_nl},
});

}  // namespace

}  // namespace ida_vuelta
