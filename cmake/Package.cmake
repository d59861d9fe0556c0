# The Debian package "zolte": the whole installation under /usr.
set(FORMIX_PACKAGE_MAINTAINER "Équipe ZOLTE <zolte@localhost>"
    CACHE STRING "Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zolte)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Exercices de calcul pour les élèves, en français")
set(CPACK_PACKAGE_DESCRIPTION "\
ZOLTE présente des problèmes d'arithmétique tirés d'un fichier d'exercices, juge les \
réponses de l'élève, compte ses points et les enregistre dans sa fiche de scores. \
Une feuille de calcul lui permet de calculer comme sur une calculatrice.
Le paquet contient aussi la bibliothèque de formules FORMIX, son en-tête C, ses fichiers \
pkg-config et CMake, et la calculatrice en ligne de commande formix.
Pour l'enseignant : zolte-outils en ligne de commande et l'espace enseignant zolte-maitre, \
qui crée les élèves, édite et vérifie les fichiers de problèmes et montre les progrès des \
élèves.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${FORMIX_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# dpkg-shlibdeps (dpkg-dev) adds the libraries the programs link against, Qt 6 Widgets, Svg
# and Charts among them (libqt6charts6 from Debian's qt6-charts, for the teacher's window); the platform plugins and the French translations of Qt's own texts, which Qt
# loads at run time, must be named by hand.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n")
# The voice that reads the statements aloud: without these the program runs all the same, its
# reading button disabled.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "qt6-speech-speechd-plugin, speech-dispatcher, speech-dispatcher-espeak-ng")
# The package provides libformix.so.1 for other programs and triggers ldconfig.
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)

include(CPack)
