// DXF entity writers and the template-based drawing file.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "dxf/archivo_dib.hpp"

namespace {

using Lineas = std::vector<std::string>;


// The lines that one writer call leaves in a fresh file.
template <class Escritor>
Lineas escrito_por(Escritor escribe) {
  {
    // The inner scope closes the file before it is read back, so the comparison sees what reached
    // the disk. Callers reuse the same file name, and creating it again discards the lines of the
    // previous call.
    TArchivoTexto f;
    f.asigna("salida.txt");
    EXPECT_TRUE(f.crea());
    escribe(f);
    f.cierra();
  }
  return lineas_host(ruta_host("salida.txt"));
}

// A Python with the DXF reader, or "" when there is none.
std::string python_con_ezdxf() {
  // The fixed path is tried before whatever the search path offers. An exit status of 0 means that
  // the import worked, so an interpreter without the module is passed over like a missing one.
  for (const std::string py : {"/usr/bin/python3", "python3"}) {
    const std::string orden = py + " -c \"import ezdxf\" >/dev/null 2>&1";
    if (std::system(orden.c_str()) == 0) return py;
  }
  return "";
}

// Reads the file with the DXF reader and audits it; true when both find nothing wrong. The
// dimensions are written without a block of their geometry, which the audit removes and
// reports; that report is not counted. The script prints what it found to help a failure.
bool dxf_valido(const std::string& python, const std::filesystem::path& ruta, int entidades) {
  // The script counts the entities before the audit and again after it, so an entity removed by
  // the audit fails the check even if no message came with it. Each DIMENSION needs a geometry
  // block with three LINE and one TEXT, and the model space's block record must have handle 1F,
  // the owner the writers put in group 330.
  const std::string guion =
      "import sys, ezdxf\n"
      "d = ezdxf.readfile(sys.argv[1])\n"
      "n = len(d.modelspace())\n"
      "a = d.audit()\n"
      "malos = [e.message for e in a.errors + a.fixes]\n"
      "for m in malos: print(m)\n"
      "print('version', d.dxfversion, 'entidades', n)\n"
      "ok = d.dxfversion == 'AC1015' and not malos and len(d.modelspace()) == n\n"
      "for c in d.modelspace().query('DIMENSION'):\n"
      "    b = c.get_geometry_block()\n"
      "    ok = ok and b is not None and len(b.query('LINE')) == 3 and len(b.query('TEXT')) == 1\n"
      "ok = ok and d.modelspace().block_record.dxf.handle == '1F' and n == int(sys.argv[2])\n"
      "sys.exit(0 if ok else 1)\n";
  const std::filesystem::path script = ruta_host("comprueba.py");
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // script before Python is started on it.
  std::ofstream(script) << guion;
  const std::string orden = python + " '" + script.string() + "' '" + ruta.string() + "' " +
                            std::to_string(entidades);
  return std::system(orden.c_str()) == 0;
}

// Gives each test its own folder and a drawing object ready to open. CarpetaPrograma is a global
// that some tests redirect to other template folders, so it is set again before every test.
class ArchivoDib : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    CarpetaPrograma = ruta_sistema(CARPETA_PROGRAMA_PRUEBA);
    dib.NombreArchivo = "dibujo.dxf";
    dib.Tipo = "DXF";
  }
  TArchivoDib dib;
};

}  // namespace

// The expected listing is a fixed head, the groups that depend on colour and line style, and a
// fixed tail. SIN_COLOR_DXF leaves group 62 out, while colour 0 is written as a real value. Style
// 2 adds a line type scale in group 48; style 3 has none.
TEST_F(ArchivoDib, CirculoColorYEstiloDeLinea) {
  struct Caso {
    int color, estilo;
    Lineas esperado;
  };
  const Lineas comienzo = {"  0", "CIRCLE", "  5", "1000", "330", "1F", "100", "AcDbEntity",
                           "  8", "Capa"};
  const Lineas fin = {"100", "AcDbCircle", " 10", "12.34500", " 20", "-0.50000", " 30", "0.00000",
                      " 40", "2.00000"};
  const std::vector<Caso> casos = {
      {SIN_COLOR_DXF, 3, {"  6", "CONTINUOUS"}},
      {0, 3, {"  6", "CONTINUOUS", " 62", "0"}},
      {5, 2, {"  6", "TRAZOS", " 48", "0.1", " 62", "5"}},
  };
  for (const auto& c : casos) {
    // Starts again in each case because the fixed head expects handle 1000; the writer uses the
    // value it receives and leaves the next free one.
    int handle = 1000;
    const Lineas l = escrito_por([&](TArchivoTexto& f) {
      escribe_circulo_dxf_acdb(f, c.color, c.estilo, 12.345, -0.5, 0.0, 2.0, "Capa", handle);
    });
    Lineas esperado = comienzo;
    esperado.insert(esperado.end(), c.esperado.begin(), c.esperado.end());
    esperado.insert(esperado.end(), fin.begin(), fin.end());
    EXPECT_EQ(l, esperado) << "color " << c.color << " estilo " << c.estilo;
    EXPECT_EQ(handle, 1001);
  }
}

// Compares whole listings, so the order of the groups and the five decimals count as much as the
// values. The second call goes on with the handle left by the first, which also names the block:
// *D7, then *D8.
TEST_F(ArchivoDib, CotaGeometriaTextoYRotacion) {
  int handle = 7;
  Lineas l = escrito_por([&](TArchivoTexto& f) {
    escribe_cota_dxf_acdb(f, 1, "Cotas", 1, 2, 0, 2, 7, 0, 0.3, "Standard", "", -99, handle);
  });
  // The line from (1, 2) to (2, 7) has its middle at (1.5, 4.5) and an angle of atan2(5, 1) =
  // 78.69007 degrees. Moving 0.3 along its left normal adds (-0.29417, 0.05883), which gives
  // (1.20583, 4.55883). The empty text leaves out group 1, and the rotation -99 is written as 0 in
  // group 53.
  const Lineas esperado = {
      "  0", "DIMENSION", "  5", "7", "330", "1F", "100", "AcDbEntity", "  8", "Cotas",
      " 62", "1", "100", "AcDbDimension", "  2", "*D7", " 10", "1.20583", " 20", "4.55883",
      " 30", "0.00000",
      " 11", "1.20583", " 21", "4.55883", " 31", "0.00000", " 70", "1", " 71", "5",
      "  3", "Standard", " 53", "0.00000", "100", "AcDbAlignedDimension",
      " 13", "1.00000", " 23", "2.00000", " 33", "0.00000",
      " 14", "2.00000", " 24", "7.00000", " 34", "0.00000", " 50", "78.69007"};
  EXPECT_EQ(l, esperado);
  EXPECT_EQ(handle, 8);

  // Vertical: the text point sits at the second point's height; a text and a rotation.
  l = escrito_por([&](TArchivoTexto& f) {
    escribe_cota_dxf_acdb(f, SIN_COLOR_DXF, "Cotas", 0, 0, 0, 0, 5, 0, 1, "Standard", "5.00", 30,
                          handle);
  });
  // With distance 1 the middle (0, 2.5) moves to x = +1, not to the -1 that the left normal of an
  // upward line would give, so a vertical dimension has its own side rule.
  const Lineas vertical = {
      "  0", "DIMENSION", "  5", "8", "330", "1F", "100", "AcDbEntity", "  8", "Cotas",
      "100", "AcDbDimension", "  2", "*D8", " 10", "1.00000", " 20", "2.50000", " 30", "0.00000",
      " 11", "1.00000", " 21", "5.00000", " 31", "0.00000", " 70", "1", " 71", "5",
      "  3", "Standard", "  1", "5.00", " 53", "30.00000", "100", "AcDbAlignedDimension",
      " 13", "0.00000", " 23", "0.00000", " 33", "0.00000",
      " 14", "0.00000", " 24", "5.00000", " 34", "0.00000", " 50", "90.00000"};
  EXPECT_EQ(l, vertical);
}

TEST_F(ArchivoDib, DibujoCompletoEntreLasPlantillas) {
  int handle = 1000;
  dib.AbreDXF();
  EXPECT_EQ(dib.PlantillaCabecera, CarpetaPrograma + "\\RUdCab.DXF");
  EXPECT_EQ(dib.PlantillaFinal, CarpetaPrograma + "\\RUdFinal.DXF");
  // A 3D polyline of 3 points takes 5 handles.
  dib.DibujaPolilinea({0, 10, 10}, {0, 0, 5}, {0, 0, 1}, 3, "CONTINUOUS", "Contorno", handle,
                      true);
  // One handle for the POLYLINE, one for each of the three vertices and one for the closing
  // SEQEND: 1000 to 1004. The point count comes from the tables; the 3 after them is the colour.
  EXPECT_EQ(handle, 1005);
  // An arc (a bulge) on a light-weight polyline; it advances the counter by n + 1.
  dib.DibujaPolilinea({0, 10, 20}, {10, 10, 10}, {1, 0, 0}, SIN_COLOR_DXF, "CONTINUOUS", "Arcos",
                      handle, false);
  EXPECT_EQ(handle, 1009);
  // The bulge table may be empty here, and each vertex then gets a bulge of 0. Two points advance
  // the counter by 3 although the entity itself uses only handle 1009.
  dib.DibujaPolilineaLW({0, 5}, {20, 20}, {}, 2, "TRAZOS", "Lineas", handle);
  EXPECT_EQ(handle, 1012);
  dib.DibujaCirculo(1, "TRAZOS", "Armaduras", handle, 5, 2, 0, 0.8);
  dib.DibujaCota(SIN_COLOR_DXF, "", 0, 0, 0, 10, 0, 0, -2, "Cotas", "Standard", handle, "10.00",
                 -99);
  // The circle took 1012 and the dimension 1013, one handle each. The 1013 comes back below in the
  // handles of the dimension's block.
  EXPECT_EQ(handle, 1014);
  dib.CierraDXF();
  EXPECT_TRUE(avisos_registrados().avisos.empty());

  const Lineas l = lineas_host(ruta_host("dibujo.dxf"));
  const Lineas cab = lineas_host(std::filesystem::path(CARPETA_PROGRAMA_PRUEBA) / "RUdCab.DXF");
  const Lineas fin = lineas_host(std::filesystem::path(CARPETA_PROGRAMA_PRUEBA) / "RUdFinal.DXF");
  // The + 1 stands for the ENTITIES line, which the head template stops just short of. These
  // checks are ASSERTs because the iterator arithmetic below would leave the vector if a template
  // or that line were absent.
  ASSERT_GT(l.size(), cab.size() + fin.size() + 1);
  const auto fin_cabecera = std::find(l.begin(), l.end(), std::string("ENTITIES"));
  ASSERT_NE(fin_cabecera, l.end());
  // The head is the template with the dimension's geometry added: its block record (handle
  // "DA1013") and its block ("DB1013", "DE1013<k>" for its contents, "DC1013").
  Lineas cabecera, anadido;
  for (auto i = l.begin(); i != fin_cabecera;) {
    // Walks in code and value pairs to the next group 0, so each piece is one whole record. The
    // last piece has an odd length, since its final group 2 has its value in the ENTITIES line: j
    // can then step one past the limit and is pulled back.
    auto j = i + 2;
    while (j < fin_cabecera && *j != "  0") j += 2;
    if (j > fin_cabecera) j = fin_cabecera;
    // A record belongs to the dimension when its second pair is a group 5 handle made of D, one of
    // A, B, C or E, and 1013. The length test comes first so that i[3] is not read beyond a short
    // record. Only four digits are compared, which lets the longer DE1013<k> handles match too.
    const bool de_cota = j - i > 3 && i[2] == "  5" && i[3].size() >= 6 && i[3][0] == 'D' &&
                         std::string("ABCE").find(i[3][1]) != std::string::npos &&
                         i[3].compare(2, 4, "1013") == 0;
    Lineas& destino = de_cota ? anadido : cabecera;
    destino.insert(destino.end(), i, j);
    i = j;
  }
  EXPECT_EQ(cabecera, cab);
  Lineas tipos;
  for (std::size_t i = 0; i + 1 < anadido.size(); i += 2)
    if (anadido[i] == "  0") tipos.push_back(anadido[i + 1]);
  EXPECT_EQ(tipos, (Lineas{"BLOCK_RECORD", "BLOCK", "LINE", "LINE", "LINE", "TEXT", "ENDBLK"}));
  // Comparing from the back shows that the file ends with the whole tail template, with nothing
  // written after it.
  EXPECT_TRUE(std::equal(fin.rbegin(), fin.rend(), l.rbegin()));

  // The entities between the templates, in order, with their handles and owners.
  const Lineas entidades(fin_cabecera + 1, l.end() - static_cast<long>(fin.size()));
  Lineas resumen;
  // Reads type, handle and owner by position, which works because each entity starts with groups
  // 0, 5 and 330 in that order. Vertices and SEQEND are owned by their polyline, 1000, and the
  // rest by the model space, 1F.
  for (std::size_t i = 0; i + 5 < entidades.size(); i += 2)
    if (entidades[i] == "  0") resumen.push_back(entidades[i + 1] + " " + entidades[i + 3] + " " +
                                                 entidades[i + 5]);
  const Lineas esperado = {"POLYLINE 1000 1F", "VERTEX 1001 1000", "VERTEX 1002 1000",
                           "VERTEX 1003 1000", "SEQEND 1004 1000", "LWPOLYLINE 1005 1F",
                           "LWPOLYLINE 1009 1F", "CIRCLE 1012 1F", "DIMENSION 1013 1F"};
  EXPECT_EQ(resumen, esperado);
  // The circle is continuous whatever line type is asked; the plain polyline has no bulges.
  const std::string texto = [&] {
    std::string t;
    for (const auto& s : entidades) t += s + "\n";
    return t;
  }();
  // Three vertices, not closed, and a bulge of 1 on the first one, which in DXF is a half circle
  // up to the next vertex.
  EXPECT_NE(texto.find(" 90\n3\n 70\n0\n 10\n0.00000\n 20\n10.00000\n 42\n1.00000\n"),
            std::string::npos);
  EXPECT_NE(texto.find(" 10\n5.00000\n 20\n20.00000\n 42\n0.00000\n"), std::string::npos);
  EXPECT_NE(texto.find("Armaduras\n  6\nCONTINUOUS\n 62\n1\n"), std::string::npos);
  EXPECT_NE(texto.find("  1\n10.00\n"), std::string::npos);

  const std::string python = python_con_ezdxf();
  // The skip comes last so that the comparisons above run even without the reader. The count of 5
  // takes the 3D polyline with its vertices as one entity, plus two light-weight polylines, the
  // circle and the dimension.
  if (python.empty()) GTEST_SKIP() << "python3-ezdxf no está instalado: no se lee el DXF";
  EXPECT_TRUE(dxf_valido(python, ruta_host("dibujo.dxf"), 5));
}

TEST_F(ArchivoDib, PlantillasSolasSonUnDxfValido) {
  dib.AbreDXF();
  dib.CierraDXF();
  EXPECT_TRUE(avisos_registrados().avisos.empty());
  const std::string python = python_con_ezdxf();
  if (python.empty()) GTEST_SKIP() << "python3-ezdxf no está instalado: no se lee el DXF";
  EXPECT_TRUE(dxf_valido(python, ruta_host("dibujo.dxf"), 0));
}

// The type is accepted by its first three letters in any case, so DxF2000 draws and DX does not.
// With another type the calls write nothing and leave the handle counter alone.
TEST_F(ArchivoDib, SoloActuaConTipoDxf) {
  struct Caso {
    std::string tipo;
    bool actua;
  };
  for (const Caso& c : std::vector<Caso>{{"dxf", true}, {"DxF2000", true}, {"DWG", false},
                                         {"DX", false}, {"", false}}) {
    // The drawing is opened as DXF in every case, so only the drawing calls meet the type under
    // test. It is read while still unclosed, which requires each call to leave its lines on disk.
    dib.Tipo = "DXF";
    dib.AbreDXF();
    const auto antes = lineas_host(ruta_host("dibujo.dxf"));
    dib.Tipo = c.tipo;
    int handle = 1000;
    dib.DibujaCirculo(1, "", "0", handle, 0, 0, 0, 1);
    dib.DibujaPolilinea({0, 1}, {0, 1}, {0, 0}, 1, "CONTINUOUS", "0", handle, true);
    dib.DibujaPolilineaLW({0, 1}, {0, 1}, {}, 1, "CONTINUOUS", "0", handle);
    dib.DibujaCota(1, "", 0, 0, 0, 1, 0, 0, 1, "0", "Standard", handle, "", -99);
    const auto despues = lineas_host(ruta_host("dibujo.dxf"));
    // For two points: circle 1, 3D polyline 2 + 2, light-weight polyline 2 + 1, dimension 1, so
    // the counter ends at 1009.
    EXPECT_EQ(handle, c.actua ? 1000 + 1 + 4 + 3 + 1 : 1000) << c.tipo;
    EXPECT_EQ(despues.size() > antes.size(), c.actua) << c.tipo;
  }
}

TEST_F(ArchivoDib, CierreSinArchivoNoHaceNada) {
  dib.CierraDXF();
  EXPECT_FALSE(existe_fichero("dibujo.dxf"));
  EXPECT_TRUE(avisos_registrados().avisos.empty());
}

TEST_F(ArchivoDib, PlantillaQueFaltaAvisaUnaVezYNoDejaDibujo) {
  // A template missing at the start: one message, the request ends, and no drawing is created
  // nor an older one emptied.
  const std::filesystem::path sin_final = carpeta_ / "sin_final";
  std::filesystem::create_directories(sin_final);
  std::filesystem::copy_file(std::filesystem::path(CARPETA_PROGRAMA_PRUEBA) / "RUdCab.DXF",
                             sin_final / "RUdCab.DXF");
  struct Caso {
    std::string carpeta, plantilla;
  };
  // The first folder does not exist, so the head template is the one reported, with error 3. The
  // second holds only the head, so the tail is reported with error 2, although it is not needed
  // until the drawing is closed.
  const std::vector<Caso> casos = {{ruta_sistema(carpeta_ / "no_existe"), "RUdCab.DXF"},
                                   {ruta_sistema(sin_final), "RUdFinal.DXF"}};
  for (const Caso& c : casos) {
    avisos_registrados().limpia();
    CarpetaPrograma = c.carpeta;
    dib.NombreArchivo = "nuevo.dxf";
    EXPECT_THROW(dib.AbreDXF(), Detencion) << c.plantilla;
    EXPECT_FALSE(std::filesystem::exists(ruta_host("nuevo.dxf"))) << c.plantilla;
    const auto avisos = avisos_registrados().textos();
    ASSERT_EQ(avisos.size(), 1u) << c.plantilla;
    EXPECT_EQ(avisos[0],
              "Error " +
                  std::string(c.carpeta == casos[0].carpeta ? "3 (no existe la carpeta)"
                                                            : "2 (no existe el fichero)") +
                  " en la apertura del fichero " + ruta_pantalla(c.carpeta + "\\" + c.plantilla));

    // An existing drawing must keep its content, so both templates have to be checked before the
    // output file is created.
    std::ofstream(ruta_host("viejo.dxf"), std::ios::binary) << "dibujo anterior";
    dib.NombreArchivo = "viejo.dxf";
    EXPECT_THROW(dib.AbreDXF(), Detencion);
    EXPECT_EQ(lineas_host(ruta_host("viejo.dxf")), Lineas{"dibujo anterior"});
  }
}

TEST_F(ArchivoDib, DibujoQueFallaAMitadSeBorra) {
  // The tail template gone by the time the drawing is closed: one message, no half drawing.
  const std::filesystem::path programa = carpeta_ / "programa";
  // A private copy of the templates lets the test delete the tail without touching the folder that
  // the other tests share.
  std::filesystem::create_directories(programa);
  for (const char* p : {"RUdCab.DXF", "RUdFinal.DXF"})
    std::filesystem::copy_file(std::filesystem::path(CARPETA_PROGRAMA_PRUEBA) / p, programa / p);
  CarpetaPrograma = ruta_sistema(programa);
  dib.AbreDXF();
  int handle = 1000;
  dib.DibujaCirculo(1, "", "0", handle, 0, 0, 0, 1);
  std::filesystem::remove(programa / "RUdFinal.DXF");
  EXPECT_THROW(dib.CierraDXF(), Detencion);
  EXPECT_FALSE(std::filesystem::exists(ruta_host("dibujo.dxf")));
  EXPECT_EQ(avisos_registrados().textos().size(), 1u);

  // An operation on a drawing that is no longer there says so once.
  avisos_registrados().limpia();
  // The drawing was removed by the failed close, and this call must not bring it back as a file
  // without a head.
  EXPECT_THROW(dib.DibujaCirculo(1, "", "0", handle, 0, 0, 0, 1), Detencion);
  EXPECT_EQ(avisos_registrados().textos().size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(ruta_host("dibujo.dxf")));

  // A write that fails (a full disk) removes the drawing; the failure ends the request with its
  // own message. The drawing is a link to the full device, so only the link goes.
  std::error_code ec;
  // Every write to /dev/full fails for lack of space. The error code overload keeps a refused link
  // from throwing, so the test can be skipped.
  std::filesystem::create_symlink("/dev/full", ruta_host("lleno.dxf"), ec);
  if (ec) GTEST_SKIP() << "no se puede enlazar /dev/full";
  // The private folder has lost its tail template; with it, opening would stop on that with
  // Detencion and never reach the failing write.
  CarpetaPrograma = ruta_sistema(CARPETA_PROGRAMA_PRUEBA);
  dib.NombreArchivo = "lleno.dxf";
  EXPECT_THROW(dib.AbreDXF(), ErrorES);
  // symlink_status looks at the link itself instead of following it to the device.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(ruta_host("lleno.dxf"))));
  EXPECT_TRUE(std::filesystem::exists("/dev/full"));
  // A pending code left behind would be reported by the next file operation as an error of its
  // own.
  EXPECT_EQ(error_es_pendiente(), 0);
}

// The first call has too few y values. The second is flat, so its third table holds bulges, and
// one value for three points is refused where DibujaPolilineaLW accepts an empty table. The
// lengths must be checked before the first write, or a partial entity and used handles would
// remain.
TEST_F(ArchivoDib, TablasMasCortasNoEscribenNada) {
  dib.AbreDXF();
  const auto antes = lineas_host(ruta_host("dibujo.dxf"));
  int handle = 1000;
  EXPECT_THROW(dib.DibujaPolilinea({0, 1, 2}, {0, 1}, {0, 0, 0}, 1, "CONTINUOUS", "0", handle,
                                   true),
               ErrorRango);
  EXPECT_THROW(dib.DibujaPolilinea({0, 1, 2}, {0, 1, 2}, {0}, 1, "CONTINUOUS", "0", handle, false),
               ErrorRango);
  EXPECT_EQ(handle, 1000);
  EXPECT_EQ(lineas_host(ruta_host("dibujo.dxf")), antes);
}
