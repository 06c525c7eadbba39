// three QObject classes: flagged
class A : public QObject { Q_OBJECT };
class B : public QObject { Q_OBJECT };
class C : public QObject { Q_OBJECT };
