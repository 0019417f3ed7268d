// Portal-frame and beam templates: catalogue, template blocks, conversions, tables and the load
// of a template into the frame model.

#include "handbook/ventanas/porticos/plantillas_portico.hpp"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/lectura_numeros.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "frame/archivo_estructura.hpp"
#include "frame/estructura.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "handbook/proyectos.hpp"
#include "handbook/ventanas/arranque_golt.hpp"
#include "section/contornos_seccion.hpp"
#include "section/seccion.hpp"
#include "ui/cadenas.hpp"
#include "ui/campos_numericos.hpp"
#include "ui/dataset.hpp"

namespace app {

namespace {

// Turns portal-frame and beam templates into a frame model, and converts between a template's bar
// rows (increments DX, DZ) and the spans and heights the user edits. CargaEstructura drives a
// load: it finds the catalogue entry, reads the rows with LeePorticoTipo, checks their number,
// derives the value lists, generates the bars, fills both tables, then writes the file and reads
// it back. DeterminaDXDZ goes the other way, from edited lists to bar rows. The row counts,
// DeterminaLiHi and DeterminaDXDZ index the same rows by position, so a change to one shape has to
// be made in all three.
constexpr std::array<PlantillaPortico, 13> kPlantillas{{
    {0, "PilarMasViga.eDAT", "[0. COLUMNA MAS DINTEL DX|DZ|EI|SECCION]", 1, 1},
    {1, "PorticoTriangular.eDAT", "[1. PORTICO TRIANGULAR DX|DZ|EI|SECCION]", 2, 1},
    {2, "PorticoPlano.eDAT", "[2. PORTICO PLANO DX|DZ|EI|SECCION]", 1, 1},
    {3, "PorticoPilaresDesiguales.eDAT",
     "[3. PORTICO PLANO CON PILARES DESIGUALES DX|DZ|EI|SECCION]", 1, 2},
    {4, "DintelInclinado.eDAT", "[4. PORTICO DINTEL INCLINADO DX|DZ|EI|SECCION]", 1, 2},
    {5, "PorticoTrapecial.eDAT", "[5. PORTICO TRAPECIAL INCLINADO DX|DZ|EI|SECCION]", 2, 1},
    {7, "PorticoADosAguas.eDAT", "[7. PORTICO TIPO 2 - A2AGUAS DX|DZ|EI|SECCION]", 1, 2},
    {9, "Viga1Vano.eDAT", "[9. VIGA DE UN VANO DX|DZ|EI|SECCION]", 1, 0},
    {10, "Viga2Vanos.eDAT", "[10. VIGA DE DOS VANOS DX|DZ|EI|SECCION]", 2, 0},
    {11, "Viga3Vanos.eDAT", "[11. VIGA DE TRES VANOS DX|DZ|EI|SECCION]", 3, 0},
    {12, "Viga4Vanos.eDAT", "[12. VIGA DE CUATRO VANOS DX|DZ|EI|SECCION]", 4, 0},
    {13, "Viga5Vanos.eDAT", "[13. VIGA DE CINCO VANOS DX|DZ|EI|SECCION]", 5, 0},
    {14, "Viga6Vanos.eDAT", "[14. VIGA DE SEIS VANOS DX|DZ|EI|SECCION]", 6, 0},
}};

// Key and value of row `fila` (from 0) of a "key=value" list; past its end the key `letra` and
// the row number from 1, and no value.
void fila_lista(const ui::Cadenas& lista, int fila, char letra, std::string& clave,
                std::string& valor) {
  // Set before the early returns, so that a missing row still has a key to be refused by: row 1
  // with letter 'L' gives "L2".
  clave = std::string(1, letra) + std::to_string(fila + 1);
  valor.clear();
  if (fila >= lista.Count()) return;
  const std::string& linea = lista[fila];
  const std::size_t igual = linea.find('=');
  if (igual == std::string::npos) return;
  clave = ui::nombre_campo(linea.substr(0, igual));
  // Only the first '=' separates, so a further one stays in the value.
  valor = linea.substr(igual + 1);
}

// Reads the values of rows 0 .. size - 1 of `admite`, each within its range; the first that is
// not is refused by its key.
void lee_valores(const ui::Cadenas& lista, char letra, const std::vector<ui::Admite>& admite,
                 ui::Control* marca, Arreglo<double>& valores) {
  valores.clear();
  for (int i = 0; i < static_cast<int>(admite.size()); ++i) {
    std::string clave, texto;
    fila_lista(lista, i, letra, clave, texto);
    const ui::Admite& a = admite[static_cast<std::size_t>(i)];
    // A refusal leaves this loop by exception with the list half filled, which is why
    // LeeVanosAlturas reads into local lists. A row the list lacks arrives here as empty text.
    valores.push_back(ui::lee_texto_campo(texto, clave, a, marca));
  }
}

// What the heights of a template admit: H1 always a positive size, H2 by the code.
std::vector<ui::Admite> admite_alturas(int codigo, int alturas) {
  // The length of the result is also the number of rows lee_valores reads, so a beam, with no
  // heights, gets an empty vector and its H list is not looked at.
  std::vector<ui::Admite> a;
  if (alturas >= 1) a.push_back(ui::Admite::positivo(kMaxDimensionPortico));
  if (alturas >= 2) {
    // H2 is a second column for code 3 but a rise for codes 4 and 7. With code 4 a rise of 0 is
    // just a level beam: H1 = 3 and H2 = 0 give DZ = 3, 0, -3.
    if (codigo == 7)
      a.push_back(ui::Admite::cualquiera(kMaxDimensionPortico));
    else if (codigo == 4)
      a.push_back(ui::Admite::no_negativo(kMaxDimensionPortico));
    else
      a.push_back(ui::Admite::positivo(kMaxDimensionPortico));
  }
  return a;
}

// Sets the six springs of node `numero` on every bar end at it.
void fija_muelles(TEstructura& e, std::int32_t numero, const TSeisReales& muelles) {
  // Each bar end holds its own copy of the node, so the springs are written to every copy with
  // this number and to the model's node list. Updating only one of them would leave the model
  // disagreeing with itself.
  for (TBarra& b : e.Barras) {
    if (b.NudoI.Numero == numero) b.NudoI.Muelles = muelles;
    if (b.NudoF.Numero == numero) b.NudoF.Muelles = muelles;
  }
  for (TNudo& n : e.Nudos)
    if (n.Numero == numero) n.Muelles = muelles;
}

// The starting point of every support: callers set to 0 the entries they release. Entry 0 is the
// spring along X, 2 along Z and 4 the rotation in the frame's plane.
TSeisReales muelles_fijos() {
  TSeisReales m;
  for (int j = 0; j < 6; ++j) m[j] = RigidezFija;
  return m;
}

}  // namespace

// Searched by code and not indexed, because the codes have gaps: code 7 is at position 6. The
// pointer refers to the constant table and stays valid for the whole run.
const PlantillaPortico* busca_plantilla_portico(int codigo) {
  for (const PlantillaPortico& p : kPlantillas)
    if (p.codigo == codigo) return &p;
  return nullptr;
}

bool es_viga_plantilla(int codigo) { return codigo >= 9 && codigo <= 14; }

// CargaEstructura compares this count with the rows read before DeterminaLiHi indexes them. Code
// 11 gives 11 - 8 = 3 rows, and an unknown code gives 0.
int filas_plantilla_portico(int codigo) {
  switch (codigo) {
    case 0:
    case 1:
      return 2;
    case 2:
    case 3:
    case 4:
    case 5:
      return 3;
    case 7:
      return 4;
    default:
      return es_viga_plantilla(codigo) ? codigo - 8 : 0;
  }
}

// No separator is added after CarpetaProyectoActual, so it must already end in one, unlike
// CarpetaPrograma below.
std::string CarpetaModeloPlantilla() { return CarpetaProyectoActual + "DATOS\\"; }

std::string archivo_plantillas_portico() { return CarpetaPrograma + "\\GOLT\\DimPorticosTipo.Txt"; }

// Each accepted line adds one entry to all three lists, which therefore keep the same length and
// can be indexed together.
void LeePorticoTipo(const std::string& archivo, const std::string& cabecera, Arreglo<double>& dx,
                    Arreglo<double>& dz, Arreglo<std::string>& secciones) {
  dx.clear();
  dz.clear();
  secciones.clear();
  TArchivoTexto f;
  abre_lectura(f, archivo);
  if (!f.abierto()) return;
  bool encontrado = false;
  cabecera_contiene(cabecera, f, encontrado);
  if (encontrado) {
    while (!f.fin_archivo()) {
      const std::string linea = f.lee_linea();
      // Without an end line the reading goes on to the end of the file, and every line starting
      // with a number counts as a row.
      if (linea.find("EOCab") != std::string::npos) break;
      int n = 0;
      TCampos campos;
      separa_campos(linea, ' ', n, campos);
      double v = 0.0;
      bool ok = false;
      // Fields count from 1. In "0 4 30000 PILAR" DX is field 1, DZ field 2 and the section field
      // 4; field 3 is skipped.
      lee_real_flag(campos[1], v, ok);
      if (!ok || n < 1) continue;
      dx.push_back(v);
      // DZ is entered as 0 first and replaced only when the second field is a number, so the lists
      // stay in step on a short line.
      dz.push_back(0.0);
      lee_real_flag(campos[2], v, ok);
      if (ok && n >= 2) dz.back() = v;
      // A row without its fourth field has no section (the load refuses it).
      secciones.push_back(n >= 4 ? campos[4] : std::string());
    }
  }
  f.cierra();
}

// Indexes the rows without checking their number, so the caller must have done it. For code 7, DX
// = 0, 5, 5, 0 and DZ = 4, 1.5, -1.5, -4 give L1 = 10, H1 = 4 and H2 = 1.5.
void DeterminaLiHi(int codigo, const Arreglo<double>& dx, const Arreglo<double>& dz,
                   Arreglo<double>& l, Arreglo<double>& h, int& num_l, int& num_h) {
  l.clear();
  h.clear();
  switch (codigo) {
    case 0:
    case 2:
      l = {dx[1]};
      h = {dz[0]};
      break;
    case 1:
    case 5:
      l = {dx[0], dx[1]};
      h = {dz[0]};
      break;
    case 3:
      l = {dx[1]};
      // The third row goes down the second column, so its DZ is negative: -5 is shown as H2 = 5.
      h = {dz[0], std::fabs(dz[2])};
      break;
    case 4:
      l = {dx[1]};
      h = {dz[0], std::fabs(dz[1])};
      break;
    case 7:
      l = {dx[1] + dx[2]};
      h = {dz[0], dz[1]};
      break;
    default:
      // A beam has one span per row and no heights; an unknown code leaves both lists empty.
      if (es_viga_plantilla(codigo))
        for (double v : dx) l.push_back(v);
      break;
  }
  num_l = l.longitud();
  num_h = h.longitud();
}

bool LeeVanosAlturas(int codigo, const ui::Cadenas& lista_l, const ui::Cadenas& lista_h,
                     Arreglo<double>& l, Arreglo<double>& h, ui::Control* marca_l,
                     ui::Control* marca_h) {
  const PlantillaPortico* p = busca_plantilla_portico(codigo);
  if (!p) return false;
  // Both lists are read in full before the results are moved out, so a refused height does not
  // leave new spans beside old heights.
  Arreglo<double> vanos, alturas;
  lee_valores(lista_l, 'L',
              std::vector<ui::Admite>(static_cast<std::size_t>(p->vanos),
                                      ui::Admite::positivo(kMaxDimensionPortico)),
              marca_l, vanos);
  lee_valores(lista_h, 'H', admite_alturas(codigo, p->alturas), marca_h, alturas);
  l = std::move(vanos);
  h = std::move(alturas);
  return true;
}

std::string ClaveFilaLista(const ui::Cadenas& lista, int fila, char letra) {
  std::string clave, valor;
  // Uses the same routine as the reading, so that the key matches the one a refusal would name.
  fila_lista(lista, fila, letra, clave, valor);
  return clave;
}

// The inverse of DeterminaLiHi: rebuilds the rows, upright columns with DX = 0 included, from
// values already checked for number and range.
bool DeterminaDXDZ(int codigo, const ui::Cadenas& lista_l, const ui::Cadenas& lista_h,
                   Arreglo<double>& dx, Arreglo<double>& dz, ui::Control* marca_l,
                   ui::Control* marca_h) {
  Arreglo<double> l, h;
  if (!LeeVanosAlturas(codigo, lista_l, lista_h, l, h, marca_l, marca_h)) return false;
  Arreglo<double> x, z;
  switch (codigo) {
    case 0:
      x = {0.0, l[0]};
      z = {h[0], 0.0};
      break;
    case 1:
      x = {l[0], l[1]};
      z = {h[0], -h[0]};
      break;
    case 2:
      x = {0.0, l[0], 0.0};
      z = {h[0], 0.0, -h[0]};
      break;
    case 3:
      x = {0.0, l[0], 0.0};
      // Both columns share a level beam, so unequal heights put the second foot off Z = 0: H1 = 5
      // and H2 = 3 end at Z = 2.
      z = {h[0], 0.0, -h[1]};
      break;
    case 4:
      x = {0.0, l[0], 0.0};
      // The last column comes down the first column's height plus the rise, back to Z = 0: H1 = 3
      // and H2 = 1 give 3, 1, -4.
      z = {h[0], h[1], -h[1] - h[0]};
      break;
    case 5:
      x = {l[0], l[1], l[0]};
      z = {h[0], 0.0, -h[0]};
      break;
    case 7:
      // The span is split in two equal halves, so the ridge or valley lies at midspan: L1 = 10
      // gives 5 and 5.
      x = {0.0, l[0] * 0.5, l[0] * 0.5, 0.0};
      z = {h[0], h[1], -h[1], -h[0]};
      break;
    default:
      for (double v : l) {
        x.push_back(v);
        z.push_back(0.0);
      }
      break;
  }
  dx = x;
  dz = z;
  return true;
}

void ActualizaTablasGeometria(ui::Cadenas& lista_l, ui::Cadenas& lista_h, const Arreglo<double>& l,
                              const Arreglo<double>& h) {
  lista_l.Clear();
  lista_h.Clear();
  // The "key=value" form is what fila_lista parses back. The text keeps 3 decimals, so a span of
  // 4.1234 is read back as 4.123.
  for (int i = 0; i < l.longitud(); ++i)
    lista_l.Add("L" + std::to_string(i + 1) + "=" + formatea_fijo(l[i], 3));
  for (int i = 0; i < h.longitud(); ++i)
    lista_h.Add("H" + std::to_string(i + 1) + "=" + formatea_fijo(h[i], 3));
}

// The fields are declared before CreateDataSet opens the table. LlenaTablaGeometria and the page's
// grid find them by these exact names, so a rename has to reach them too.
void DefineTablaGeometria(ui::DataSet& tabla) {
  tabla.FieldDefs.Add("GrupoBarras", ui::TipoCampo::ftInteger, ui::Admite::entero_desde(1));
  tabla.FieldDefs.Add("Inc. X [m]", ui::TipoCampo::ftString, 20);
  tabla.FieldDefs.Add("Inc. Z [m]", ui::TipoCampo::ftString, 20);
  tabla.FieldDefs.Add("Seccion", ui::TipoCampo::ftString, 50);
  tabla.FieldDefs.Add("EI [kNm2]", ui::TipoCampo::ftString, 20);
  tabla.CreateDataSet();
}

void DefineTablaApoyos(ui::DataSet& tabla) {
  tabla.FieldDefs.Add("Apoyo", ui::TipoCampo::ftInteger, ui::Admite::entero_desde(1));
  // Text and not numbers, because a stiffness cell holds either a condition word or a value.
  for (const char* c : {"X [m]", "Z [m]", "KX [kN/m]", "KZ [kN/m]", "KR [kNm/rad]"})
    tabla.FieldDefs.Add(c, ui::TipoCampo::ftString, 20);
  tabla.CreateDataSet();
}

void LlenaTablaGeometria(ui::DataSet& tabla, const Arreglo<double>& dx, const Arreglo<double>& dz,
                         bool por_grupos, const Arreglo<double>& ei,
                         const Arreglo<std::string>& secciones, const TEstructura& estructura) {
  while (!tabla.IsEmpty()) {
    tabla.First();
    tabla.Delete();
  }
  // The start point of the current row, summed from the rows before it. DX = 0, 5, 0 with DZ = 3,
  // 0, -3 start at (0, 0), (0, 3) and (5, 3).
  double x0 = 0.0, z0 = 0.0;
  for (int i = 0; i < dx.longitud(); ++i) {
    double valor = 0.0;
    if (!por_grupos) {
      if (i < ei.longitud()) valor = ei[i];
    } else {
      // The first bar of the row is the one that starts at the row's start point. (Taking the
      // collinear group of the same number fails when two rows line up, and counting one bar per
      // metre of span fails with any other bar length.)
      for (int b = 0; b < estructura.Barras.longitud(); ++b) {
        const TNudo& n = estructura.Barras[b].NudoI;
        if (std::fabs(n.X - x0) < ToleranciaApoyoPlantilla &&
            std::fabs(n.Z - z0) < ToleranciaApoyoPlantilla) {
          // The stiffness stays 0 when no bar starts at the point or the list is shorter than the
          // bars.
          if (b < ei.longitud()) valor = ei[b];
          break;
        }
      }
    }
    tabla.Append();
    tabla.FieldByName("GrupoBarras").SetAsInteger(i + 1);
    tabla.FieldByName("Inc. X [m]").SetAsString(formatea_fijo(dx[i], 3));
    tabla.FieldByName("Inc. Z [m]").SetAsString(formatea_fijo(dz[i], 3));
    tabla.FieldByName("Seccion").SetAsString(i < secciones.longitud() ? secciones[i] : "");
    tabla.FieldByName("EI [kNm2]").SetAsString(formatea_fijo(valor, 3));
    tabla.Post();
    x0 += dx[i];
    z0 += dz[i];
  }
}

std::string TextoCondicionApoyo(char letra) {
  return letra == 'E' || letra == 'e' ? TextoApoyoDefecto : TextoApoyoLibre;
}

std::string TextoRigidezApoyo(double k) {
  // Compared with >=, so the value muelles_fijos writes into the model comes back as the fixed
  // word.
  if (k >= RigidezFija) return TextoApoyoDefecto;
  if (std::fabs(k) < 1e-8) return TextoApoyoLibre;
  return formatea_general_sistema(k);
}

void EscribeFilaApoyo(ui::DataSet& tabla, int numero, const TNudo& nudo, char kx, char kz, char kr,
                      bool nueva) {
  // Past the last record there is no row to move: a support the user deleted stays deleted.
  if (!nueva && tabla.Eof()) return;
  if (nueva)
    tabla.Append();
  else
    tabla.Edit();
  tabla.FieldByName("Apoyo").SetAsInteger(numero);
  tabla.FieldByName("X [m]").SetAsString(formatea_fijo(nudo.X, 3));
  tabla.FieldByName("Z [m]").SetAsString(formatea_fijo(nudo.Z, 3));
  // The conditions are written only for a new row; a later geometry update moves the supports and
  // keeps the stiffnesses the user typed.
  if (nueva) {
    tabla.FieldByName("KX [kN/m]").SetAsString(TextoCondicionApoyo(kx));
    tabla.FieldByName("KZ [kN/m]").SetAsString(TextoCondicionApoyo(kz));
    tabla.FieldByName("KR [kNm/rad]").SetAsString(TextoCondicionApoyo(kr));
  }
  tabla.Post();
  // Leaves the cursor on the record for the next call, so updates must come in support order,
  // starting from the first record.
  if (!nueva && !tabla.Eof()) tabla.Next();
}

void GeneraApoyosPlantilla(int codigo, const Arreglo<double>& l, TEstructura& estructura,
                           ui::DataSet& apoyos, bool nueva) {
  if (nueva)
    while (!apoyos.IsEmpty()) {
      apoyos.First();
      apoyos.Delete();
    }
  // In an update the rows are matched by position, so the walk has to start at the first record.
  apoyos.First();
  if (estructura.Barras.empty()) return;
  // Takes the first bar's start and the last bar's end as the two ends of the chain, which holds
  // while the bars are stored in row order. For code 0 the second support is therefore the free
  // end of the beam.
  const TNudo inicio = estructura.Barras.front().NudoI;
  const TNudo fin = estructura.Barras.back().NudoF;
  if (!es_viga_plantilla(codigo)) {
    EscribeFilaApoyo(apoyos, 1, inicio, 'E', 'E', 'E', nueva);
    EscribeFilaApoyo(apoyos, 2, fin, 'E', 'E', 'E', nueva);
    if (nueva) {
      fija_muelles(estructura, inicio.Numero, muelles_fijos());
      fija_muelles(estructura, fin.Numero, muelles_fijos());
    }
    return;
  }
  EscribeFilaApoyo(apoyos, 1, inicio, 'E', 'E', 'L', nueva);
  if (nueva) {
    TSeisReales articulado = muelles_fijos();
    // Releasing only the rotation makes the start a pin; it is the one support that holds the beam
    // along X.
    articulado[4] = 0.0;
    fija_muelles(estructura, inicio.Numero, articulado);
  }
  double x = 0.0;
  for (int i = 0; i < l.longitud(); ++i) {
    // Span ends are running sums: spans of 5 and 4 put supports 2 and 3 at X = 5 and X = 9. The
    // number is i + 2 because support 1 is the start.
    x += l[i];
    for (const TBarra& b : estructura.Barras) {
      if (std::fabs(b.NudoF.X - x) >= ToleranciaApoyoPlantilla) continue;
      const TNudo nudo = b.NudoF;
      EscribeFilaApoyo(apoyos, i + 2, nudo, 'L', 'E', 'L', nueva);
      if (nueva) {
        TSeisReales deslizante = muelles_fijos();
        // A roller: free along X and in rotation, held along Z.
        deslizante[0] = 0.0;
        deslizante[4] = 0.0;
        fija_muelles(estructura, nudo.Numero, deslizante);
      }
      // One row per span end, even if another bar also ended at that X.
      break;
    }
  }
}

// The page's lists, tables and flag are references inside pagina, so what is set here reaches the
// page although the struct is passed by value.
bool CargaEstructura(int codigo, TEstructura& estructura, PaginaPlantilla pagina,
                     Arreglo<std::string>* secciones_filas) {
  const PlantillaPortico* plantilla = busca_plantilla_portico(codigo);
  if (!plantilla) return false;

  // The template is read and checked before anything is changed.
  const std::string archivo = archivo_plantillas_portico();
  Arreglo<double> dx, dz;
  Arreglo<std::string> secciones;
  if (!existe_archivo(archivo)) {
    LeePorticoTipo(archivo, plantilla->cabecera, dx, dz, secciones);  // shows the open error
    return false;
  }
  LeePorticoTipo(archivo, plantilla->cabecera, dx, dz, secciones);
  // This count is what makes the fixed indexes of DeterminaLiHi valid. It also catches a missing
  // block, which gives 0 rows.
  bool completa = dx.longitud() == filas_plantilla_portico(codigo);
  for (const std::string& s : secciones) completa = completa && !s.empty();
  if (!completa) {
    muestra_mensaje("Plantilla incompleta: el bloque " + std::string(plantilla->cabecera) +
                    " de " + archivo + " necesita " +
                    std::to_string(filas_plantilla_portico(codigo)) +
                    " filas \"DX DZ EI SECCION\"");
    return false;
  }

  pagina.nueva = true;
  estructura.Carpeta = pagina.carpeta.empty() ? CarpetaModeloPlantilla() : pagina.carpeta;
  estructura.NombreArchivo = plantilla->archivo;

  Arreglo<double> l, h;
  int num_l = 0, num_h = 0;
  DeterminaLiHi(codigo, dx, dz, l, h, num_l, num_h);
  ActualizaTablasGeometria(pagina.lista_l, pagina.lista_h, l, h);

  // A length of 0 counts as not set; the generator needs a real length to divide the rows.
  const double longitud_barras = LongitudBarrasAnalisis == 0.0 ? 1.0 : LongitudBarrasAnalisis;
  Arreglo<std::int32_t> automaticas;
  automaticas.fija_longitud(dx.longitud());
  estructura.GeneraModelo(dx, dz, longitud_barras, secciones, automaticas);
  estructura.AgrupaBarrasAlfa();

  // One section per bar, and its stiffness from the section's own law.
  Arreglo<double> ei;
  for (TBarra& b : estructura.Barras) {
    TSeccion& s = b.Secciones[0];
    s.carpeta_seccion = CarpetaProyectoActual + "Secciones";
    s.materiales.carpeta = CarpetaProyectoActual + "Materiales";
    // Stays 0 when the section file does not exist. It is still added to the list, because
    // LlenaTablaGeometria looks stiffnesses up by bar number and a skipped bar would shift all
    // those after it.
    double valor = 0.0;
    if (existe_archivo(s.carpeta_seccion + "\\" + s.nombre_archivo + ".SEC")) {
      const std::string nombre = s.nombre_archivo;  // the reader adds ".sec" to it
      s.LeeArchivoSec(false, "", false, false);
      comprueba_area_seccion(s);
      s.nombre_archivo = nombre;
      valor = s.CalculaInerciaY() * s.modulo_referencia;
    }
    b.E = ModuloElasticidadDefecto;
    b.NumSecciones = 1;
    ei.push_back(valor);
  }

  LlenaTablaGeometria(pagina.geometria, dx, dz, true, ei, secciones, estructura);
  // Must come before the file is written: the springs it puts in the model are then saved, and the
  // read-back below brings them in again.
  GeneraApoyosPlantilla(codigo, l, estructura, pagina.apoyos, true);

  estructura.EscribeEstructura();
  // Reloads the model from the file just written, so that what the page works on is what the file
  // holds.
  estructura.LeeEstructura(estructura.Carpeta + estructura.NombreArchivo, CarpetaProyectoActual);
  if (secciones_filas) *secciones_filas = secciones;
  return true;
}

}  // namespace app
