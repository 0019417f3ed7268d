// Conversion of the frame program's rich-text result tables into text tables, on small hand-made
// files that hold only what the conversion relies on: the title words of line 4, the case on
// lines 6 to 8, and words before "\", "\tab" and "\par". Names and converted bytes are checked
// exactly.

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bridges/twin_girder/conversion_rtf_bj.hpp"
#include "common/errores.hpp"
#include "common/ruta.hpp"
#include "common/salida_estado.hpp"
#include "common/tests/ayuda_pruebas.hpp"

namespace {

class ConversionRtfBJPrueba : public PruebaConCarpeta {
 protected:
  // Writes OUT/<nombre> with the lines (CR LF) and converts it.
  void rtf_convierte(const std::string& nombre, const std::vector<std::string>& lineas) {
    std::string bytes;
    for (const std::string& l : lineas) bytes += l + "\r\n";
    escribe_bytes("OUT/" + nombre, bytes);
    convierte_rtf_resultados_txt(sistema("OUT") + "/" + nombre);
  }
  // Names of the ".txt" files of OUT/.
  std::vector<std::string> rtf_tablas() const {
    std::vector<std::string> n;
    for (const auto& e : std::filesystem::directory_iterator(host("OUT")))
      if (e.path().extension() == ".txt") n.push_back(e.path().filename().string());
    return n;
  }
};

// Lines 5 to 8 of a head whose case stands at the end of line `linea_caso` (6, 7 or 8).
std::vector<std::string> rtf_cabeza(const std::string& titulo, int linea_caso,
                                    const std::string& caso) {
  std::vector<std::string> l = {"{\\rtf1\\ansi", "{\\fonttbl{\\f0\\fmodern Courier New;}}",
                                "\\f0\\fs16", titulo, "\\par", "\\par", "\\par", "\\par"};
  l[static_cast<std::size_t>(linea_caso - 1)] = "Caso " + caso;
  return l;
}

TEST_F(ConversionRtfBJPrueba, ElNombreSaleDelTituloYElCasoDeSuLinea) {
  struct Caso {
    std::string titulo;
    int linea_caso;
    std::string archivo;
  };
  const std::vector<Caso> casos = {
      // Spanish envelope: the whole last word of the title, the case on line 8.
      {"{\\b ENVOLVENTES DE ESFUERZOS My", 8, "My_ELU.txt"},
      // English envelopes (both spellings): the name before "\", the case on line 7.
      {"{\\b ENVELOPE OF FORCES Vz\\par", 7, "Vz_ELU.txt"},
      {"{\\b ENEVELOPE OF FORCES Nx\\b0", 7, "Nx_ELU.txt"},
      // Force tables: the case on line 6; English names translated.
      {"{\\b MEMBER MOMENTS\\par", 6, "MOMENTOS_ELU.txt"},
      {"{\\b SUPPORT REACTIONS\\par", 6, "REACCIONES_ELU.txt"},
      {"{\\b FUERZAS Vy\\par", 6, "Vy_ELU.txt"},
      // Displacement tables: the case on line 7, also under an envelope word.
      {"{\\b DISPLACEMENTS OF NODES - DISPLACEMENTS\\par", 7, "DESPLAZAMIENTOS_ELU.txt"},
      {"{\\b ENVOLVENTES DESPLAZAMIENTO DESPLAZAMIENTOS\\par", 7, "DESPLAZAMIENTOS_ELU.txt"},
      // A last title word without "\": an empty name.
      {"{\\b FUERZAS Vy", 6, "_ELU.txt"},
  };
  for (const Caso& c : casos) {
    std::filesystem::remove_all(host("OUT"));
    rtf_convierte("Output_1.rtf", rtf_cabeza(c.titulo, c.linea_caso, "ELU\\par"));
    EXPECT_EQ(rtf_tablas(), std::vector<std::string>{c.archivo}) << c.titulo;
  }
}

TEST_F(ConversionRtfBJPrueba, LasPalabrasDeControlSeQuitanYLasMarcasSeConvierten) {
  std::vector<std::string> l = rtf_cabeza("{\\b MEMBER MOMENTS\\par", 6, "TrostDiferido\\par");
  l.insert(l.end(), {
                        "{\\b\\ul Barra} \\tab {\\b\\ul Nudo}\\tab \\par",
                        "12\\tab 125.30\\tab -7.5\\par",
                        "VL \\wcorte Courier a}b {\\i x} }",
                        "Total}\\tab 3.5\\par",
                        "}",
                    });
  rtf_convierte("Output_3.rtf", l);
  EXPECT_EQ(lee_bytes("OUT/MOMENTOS_TrostDiferido.txt"),
            // Words starting with "{" write nothing; a word that is only control words a blank.
            " MEMBER MOMENTS \r\n"
            " \r\n"
            "Caso TrostDiferido \r\n"
            " \r\n"
            " \r\n"
            // "{\b\ul" takes the next word up to "}" and a tab mark.
            "Barra    " "     " "Nudo    " " \r\n"
            "12     " "125.30     " "-7.5 \r\n"
            "Total    " "3.5 \r\n");
}

TEST_F(ConversionRtfBJPrueba, UnaLineaDeMasDeOchentaPalabrasSeConvierteEntera) {
  std::vector<std::string> l = rtf_cabeza("{\\b FUERZAS Mt\\par", 6, "Largo\\par");
  std::string larga, esperada;
  for (int i = 1; i <= 120; ++i) {
    larga += std::to_string(i) + "\\tab ";
    esperada += std::to_string(i) + "     ";
  }
  l.push_back(larga + "\\par");
  rtf_convierte("Output_1.rtf", l);
  const std::vector<std::string> t = lineas_host(host("OUT/Mt_Largo.txt"));
  ASSERT_FALSE(t.empty());
  EXPECT_EQ(t.back(), esperada + " ");
}

TEST_F(ConversionRtfBJPrueba, ConvertirDosVecesSobrescribeLaTabla) {
  const std::vector<std::string> l = rtf_cabeza("{\\b FUERZAS Vy\\par", 6, "G1\\par");
  rtf_convierte("Output_1.rtf", l);
  const std::string primera = lee_bytes("OUT/Vy_G1.txt");
  rtf_convierte("Output_1.rtf", l);
  EXPECT_EQ(lee_bytes("OUT/Vy_G1.txt"), primera);
  EXPECT_EQ(rtf_tablas().size(), 1u);
}

class RtfEstados : public SalidaEstado {
 public:
  void muestra_estado(const std::string& texto) override { textos.push_back(texto); }
  std::vector<std::string> textos;
};

TEST_F(ConversionRtfBJPrueba, ElBucleConvierteHastaElPrimerArchivoQueFalta) {
  CarpetaKalmor = sistema("k4");
  NombreObra = "obra";
  const std::string out = "k4/obra.K4P/OUT/";
  for (const char* caso : {"1", "2", "4"})
    escribe_bytes(out + "Output_" + caso + ".rtf",
                  "{\\rtf1\r\n\r\n\r\n{\\b FUERZAS Vy\\par\r\n\r\nCaso G" + std::string(caso) +
                      "\\par\r\n");
  RtfEstados estados;
  EXPECT_EQ(convierte_salidas_rtf_bj(&estados), 2);
  EXPECT_TRUE(std::filesystem::exists(host(out + "Vy_G1.txt")));
  EXPECT_TRUE(std::filesystem::exists(host(out + "Vy_G2.txt")));
  EXPECT_FALSE(std::filesystem::exists(host(out + "Vy_G4.txt")));
  ASSERT_EQ(estados.textos.size(), 3u);
  EXPECT_EQ(estados.textos.back(),
            "Archivo " + ruta_pantalla(sistema("k4") + "/obra.K4P/OUT/Output_3.rtf"));
  // No file at all: none converted.
  NombreObra = "otra";
  EXPECT_EQ(convierte_salidas_rtf_bj(nullptr), 0);
}

// A table whose bytes the disk refuses (its name a link to the device that is always full): it is
// not left half written, its box names it with the cause, the next file is still converted, and
// the loop then ends the request naming it instead of counting the tables.
TEST_F(ConversionRtfBJPrueba, UnaTablaQueNoSePuedeEscribirDetieneElBucleSinContarla) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no hay /dev/full";
  CarpetaKalmor = sistema("k4");
  NombreObra = "obra";
  const std::string out = "k4/obra.K4P/OUT/";
  for (const char* caso : {"1", "2"})
    escribe_bytes(
        out + "Output_" + caso + ".rtf",
        "{\\rtf1\r\n\r\n\r\n{\\b FUERZAS Vy\\par\r\n\r\nCaso G" + std::string(caso) + "\\par\r\n");
  std::filesystem::create_symlink("/dev/full", host(out + "Vy_G1.txt"));
  const std::string tabla = ruta_pantalla(sistema("k4") + "/obra.K4P/OUT/Vy_G1.txt");
  try {
    convierte_salidas_rtf_bj(nullptr);
    ADD_FAILURE() << "el bucle no se detuvo";
  } catch (const Detencion& e) {
    EXPECT_EQ(std::string(e.what()), "no se pudo escribir " + tabla + ": " + causa_error_es(101));
  }
  EXPECT_EQ(avisos().textos(),
            std::vector<std::string>{std::string(MensajeTablaRtfNoEscrita) + tabla + ": " +
                                     causa_error_es(101) + " (error 101)"});
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(host(out + "Vy_G1.txt"))));
  EXPECT_TRUE(std::filesystem::exists(host(out + "Vy_G2.txt")));
}

// The name comes from the file's text: a Spanish envelope title ending in "..\..\fuera" wrote
// its table two folders up. A name that would leave the folder, or that no file may bear, is
// refused with a message naming the file, and nothing is written.
TEST_F(ConversionRtfBJPrueba, UnNombreQueSaldriaDeLaCarpetaNoSeEscribe) {
  struct Caso {
    std::string titulo;
    int linea_caso;
    std::string caso;
    std::string nombre;
  };
  const std::vector<Caso> casos = {
      {"{\\b ENVOLVENTES DE ESFUERZOS ..\\..\\fuera", 8, "ELU\\par", "..\\..\\fuera_ELU"},
      {"{\\b FUERZAS Vy\\par", 6, "../../fuera\\par", "Vy_../../fuera"},
      {"{\\b FUERZAS My:\\par", 6, "ELU\\par", "My:_ELU"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.titulo);
    avisos_registrados().limpia();
    rtf_convierte("Output_1.rtf", rtf_cabeza(c.titulo, c.linea_caso, c.caso));
    EXPECT_EQ(ultimo_aviso(), std::string(MensajeNombreTablaRtf) +
                                  ruta_pantalla(sistema("OUT") + "/Output_1.rtf") + ": " + c.nombre);
    EXPECT_TRUE(rtf_tablas().empty());
    EXPECT_FALSE(std::filesystem::exists(host("fuera_ELU.txt")));
    EXPECT_FALSE(std::filesystem::exists(carpeta_.parent_path() / "fuera_ELU.txt"));
  }
}

}  // namespace
